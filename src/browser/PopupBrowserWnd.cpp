#include "browser/PopupBrowserWnd.h"

#include <memory>

#include "browser/PopupPlacement.h"
#include "edition/EditionProfile.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CPopupBrowserWnd, CHtmlView)

BEGIN_MESSAGE_MAP(CPopupBrowserWnd, CHtmlView)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

namespace {
constexpr DWORD popupStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// The page's size when it asks for none.
constexpr SIZE defaultPageSize{800, 600};

struct OwnedPopups {
    HWND owner;
    BOOL show;
};

BOOL CALLBACK ShowIfOwnedPopup(HWND hWnd, LPARAM lParam)
{
    const auto& search = *reinterpret_cast<const OwnedPopups*>(lParam);
    const CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CPopupBrowserWnd)) &&
        ::GetWindow(hWnd, GW_OWNER) == search.owner) {
        ::ShowWindow(hWnd, search.show ? SW_SHOWNA : SW_HIDE);
    }
    return TRUE;
}

RECT WorkAreaOf(HWND hWnd)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}
} // namespace

BOOL CPopupBrowserWnd::Open(HWND owner, IDispatch** newWindow)
{
    if (*newWindow != nullptr) {
        return TRUE;
    }
    RECT rect{0, 0, defaultPageSize.cx, defaultPageSize.cy};
    ::AdjustWindowRectEx(&rect, popupStyle, FALSE, 0);
    std::unique_ptr<CPopupBrowserWnd> popup(new CPopupBrowserWnd());
    if (!popup->Create(nullptr, g_profile.titleText.c_str(), popupStyle, rect, CWnd::FromHandle(owner), 0)) {
        return FALSE;
    }
    ComPtr<IDispatch> control;
    if (FAILED(popup->GetBrowser()->QueryInterface(IID_IDispatch, control.PutVoid()))) {
        popup->DestroyWindow();
        return FALSE;
    }
    CPopupBrowserWnd& window = *popup.release();
    window.m_open = true;
    window.SetSilent(TRUE);
    // Named windows (a page's target, window.open's name) then find this one again.
    window.SetRegisterAsBrowser(TRUE);
    const HICON icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    window.SetIcon(icon, TRUE);
    window.SetIcon(icon, FALSE);
    window.CenterWindow();
    window.MoveEdges(0, 0, 0, 0); // onto the work area, whatever the screen
    if (::IsWindowVisible(owner)) {
        window.ShowWindow(SW_SHOW);
    }
    *newWindow = control.Detach();
    return TRUE;
}

void CPopupBrowserWnd::ShowOwnedBy(HWND owner, BOOL show)
{
    OwnedPopups search{owner, show};
    ::EnumThreadWindows(::GetCurrentThreadId(), &ShowIfOwnedPopup, reinterpret_cast<LPARAM>(&search));
}

void CPopupBrowserWnd::PostNcDestroy()
{
    if (m_open) {
        delete this;
    }
}

void CPopupBrowserWnd::OnShowWindow(BOOL show, UINT)
{
    ShowOwnedBy(m_hWnd, show);
    Default();
}

void CPopupBrowserWnd::OnNewWindow2(IDispatch** newWindow, BOOL*) { Open(m_hWnd, newWindow); }

void CPopupBrowserWnd::OnTitleChange(const std::wstring& text)
{
    SetWindowText(text.empty() ? g_profile.titleText.c_str() : text.c_str());
}

void CPopupBrowserWnd::OnWindowClosing(BOOL isChildWindow, BOOL* cancel)
{
    if (isChildWindow) {
        return;
    }
    // The window goes, not just the page in it; posted, as the control is still inside the call.
    *cancel = TRUE;
    PostMessage(WM_CLOSE);
}

void CPopupBrowserWnd::OnWindowSetLeft(long left)
{
    RECT r{};
    GetWindowRect(&r);
    const long long by = static_cast<long long>(left) - r.left;
    MoveEdges(by, 0, by, 0);
}

void CPopupBrowserWnd::OnWindowSetTop(long top)
{
    RECT r{};
    GetWindowRect(&r);
    const long long by = static_cast<long long>(top) - r.top;
    MoveEdges(0, by, 0, by);
}

void CPopupBrowserWnd::OnWindowSetWidth(long width)
{
    RECT client{};
    GetClientRect(&client);
    MoveEdges(0, 0, static_cast<long long>(width) - client.right, 0);
}

void CPopupBrowserWnd::OnWindowSetHeight(long height)
{
    RECT client{};
    GetClientRect(&client);
    MoveEdges(0, 0, 0, static_cast<long long>(height) - client.bottom);
}

void CPopupBrowserWnd::MoveEdges(long long left, long long top, long long right, long long bottom)
{
    RECT r{};
    GetWindowRect(&r);
    const RECT kept = KeepOnWorkArea(RequestedRect{r.left + left, r.top + top, r.right + right, r.bottom + bottom},
                                     WorkAreaOf(m_hWnd));
    SetWindowPos(nullptr, kept.left, kept.top, kept.right - kept.left, kept.bottom - kept.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CPopupBrowserWnd::PreTranslateMessage(MSG* msg)
{
    // A window of its own: what happens in it never reaches its owner's message filters (the
    // game window would take F5 and Tab, the login page's companion right presses).
    if (!CHtmlView::PreTranslateMessage(msg)) {
        ::TranslateMessage(msg);
        ::DispatchMessageW(msg);
    }
    return TRUE;
}
