/*
 * Wraps the common tooltip control. Create makes it a topmost popup, and each tool call builds its
 * TTTOOLINFOW through ToolInfo before sending the matching message to the control. SetScale gives
 * the control a scaled copy of the system status font, and m_font keeps that font alive while the
 * control uses it.
 */
#include "framework/ToolTipCtrl.h"

#include <vector>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    // The tooltip window class exists only once the common controls are registered, so this must
    // run before CreateEx.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    // CreateEx sizes the window as right - left, which is 0 here; the tooltip places and sizes
    // itself each time it shows a tip.
    const RECT none{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    // WS_POPUP is always added to the caller's style, because a tooltip is never a child window.
    if (!CreateEx(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, none, parent, 0)) {
        return FALSE;
    }
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CToolTipCtrl::SetScale(DisplayScale scale)
{
    // At the system scale, a control that never had a scaled font keeps its own. Once m_font is
    // set, going back to the system scale still builds a fresh font.
    if (scale == SystemScale() && !m_font) {
        return;
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        return;
    }
    LOGFONTW& font = metrics.lfStatusFont;
    // The height is scaled by target dpi over system dpi and rounded by MulDiv. For example, -12
    // at a system dpi of 96 and a target of 144 becomes -18.
    font.lfHeight = ::MulDiv(font.lfHeight, static_cast<int>(scale.dpi), static_cast<int>(SystemScale().dpi));
    GdiObject<HFONT> scaled(::CreateFontIndirectW(&font));
    // If creating the font fails, the control keeps whatever font it had.
    if (scaled) {
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(scaled.Get()), TRUE);
        m_font = std::move(scaled); // the previous font goes once the control has let go of it
    }
}

TTTOOLINFOW CToolTipCtrl::ToolInfo(CWnd* window, UINT_PTR id)
{
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = window->m_hWnd;
    if (id == 0) {
        // Id 0 names the whole window: the window handle is the tool.
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
    } else {
        info.uId = id;
    }
    return info;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, const wchar_t* text, const RECT* rect, UINT_PTR id)
{
    TTTOOLINFOW info = ToolInfo(window, id);
    // The module handle is given so that lpszText can also be a string resource id from this
    // module.
    info.hinst = GetModuleHandleW(nullptr);
    info.lpszText = const_cast<wchar_t*>(text);
    // Without a rect, info.rect stays zeroed. For an id-0 tool this does not matter, because the
    // whole window is the tool.
    if (rect != nullptr) {
        info.rect = *rect;
    }
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id)
{
    TTTOOLINFOW info = ToolInfo(window, id);
    SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(const wchar_t* text, CWnd* window, UINT_PTR id)
{
    TTTOOLINFOW info = ToolInfo(window, id);
    info.lpszText = const_cast<wchar_t*>(text);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

std::wstring CToolTipCtrl::GetText(CWnd* window, UINT_PTR id)
{
    // The buffer is zeroed, so the result is empty if the control writes nothing. Text longer than
    // 1023 characters comes back cut short.
    std::vector<wchar_t> buffer(1024, L'\0');
    TTTOOLINFOW info = ToolInfo(window, id);
    info.lpszText = buffer.data();
    // wParam passes the buffer size in characters.
    SendMessage(TTM_GETTEXTW, buffer.size(), reinterpret_cast<LPARAM>(&info));
    return buffer.data();
}
