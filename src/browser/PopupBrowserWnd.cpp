#include "browser/PopupBrowserWnd.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "browser/PopupAllowance.h"
#include "edition/EditionProfile.h"
#include "framework/InputClock.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CPopupBrowserWnd, CHtmlView)

namespace {
constexpr DWORD popupStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// The page's size when it asks for none.
constexpr SIZE defaultPageSize{800, 600};
// Posted to the popup itself; from anywhere else it only applies what the page asked for.
constexpr UINT applyPlacementMessage = WM_APP + 1;

BOOL CALLBACK CollectPopup(HWND hWnd, LPARAM lParam)
{
    const CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CPopupBrowserWnd))) {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    }
    return TRUE;
}

// Every popup of the client: its windows all live on this thread.
std::vector<HWND> Popups()
{
    std::vector<HWND> popups;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CollectPopup, reinterpret_cast<LPARAM>(&popups));
    return popups;
}

std::vector<HWND> PopupsOwnedBy(HWND owner)
{
    std::vector<HWND> popups = Popups();
    std::erase_if(popups, [owner](HWND hWnd) { return ::GetWindow(hWnd, GW_OWNER) != owner; });
    return popups;
}

RECT WorkAreaOf(HMONITOR monitor)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(monitor, &info);
    return info.rcWork;
}

LONG ToLong(long long value) { return static_cast<LONG>(std::clamp<long long>(value, LONG_MIN, LONG_MAX)); }

// The work area of the monitor `window` would lie on most; `opener`'s when it would lie on none.
RECT WorkAreaFor(const RequestedRect& window, HWND opener)
{
    const RECT rect{ToLong(window.left), ToLong(window.top), ToLong(window.right), ToLong(window.bottom)};
    HMONITOR monitor = ::MonitorFromRect(&rect, MONITOR_DEFAULTTONULL);
    return WorkAreaOf(monitor != nullptr ? monitor : ::MonitorFromWindow(opener, MONITOR_DEFAULTTONEAREST));
}
} // namespace

BEGIN_MESSAGE_MAP(CPopupBrowserWnd, CHtmlView)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_ACTIVATE, OnActivate)
    ON_MESSAGE(applyPlacementMessage, OnApplyPlacement)
    ON_MESSAGE(WM_DPICHANGED, OnDpiChanged)
END_MESSAGE_MAP()

void CPopupBrowserWnd::AnswerRequest(HWND owner, IDispatch** newWindow, BOOL* cancel, DWORD flags)
{
    if (*newWindow != nullptr) {
        return;
    }
    const int open = static_cast<int>(Popups().size());
    if (!MayOpenPopup(flags, open, MillisecondsSinceInput()) || !Open(owner, newWindow)) {
        *cancel = TRUE;
    }
}

BOOL CPopupBrowserWnd::Open(HWND owner, IDispatch** newWindow)
{
    const DisplayScale scale = ScaleOfWindow(owner);
    const SIZE page = scale.Px(defaultPageSize);
    RECT rect{0, 0, page.cx, page.cy};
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
    window.SetScriptErrorsQuiet(TRUE);
    window.SetScale(scale);
    // Named windows (a page's target, window.open's name) then find this one again.
    window.SetRegisterAsBrowser(TRUE);
    const HICON icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    window.SetIcon(icon, TRUE);
    window.SetIcon(icon, FALSE);
    window.CenterWindow();
    window.ApplyPlacement(); // onto the work area, whatever the screen
    if (::IsWindowVisible(owner)) {
        window.ShowWindow(SW_SHOW);
    }
    *newWindow = control.Detach();
    return TRUE;
}

void CPopupBrowserWnd::ShowOwnedBy(HWND owner, BOOL show)
{
    for (HWND popup : PopupsOwnedBy(owner)) {
        ::ShowWindow(popup, show ? SW_SHOWNA : SW_HIDE);
    }
}

void CPopupBrowserWnd::CloseOwnedBy(HWND owner)
{
    for (HWND popup : PopupsOwnedBy(owner)) {
        ::DestroyWindow(popup);
    }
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

// The system gives the keyboard to the frame; the player means the page in it.
LRESULT CPopupBrowserWnd::OnActivate(WPARAM wParam, LPARAM)
{
    const LRESULT result = Default();
    if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
        FocusPage();
    }
    return result;
}

void CPopupBrowserWnd::OnNewWindow2(IDispatch** newWindow, BOOL* cancel) { AnswerRequest(m_hWnd, newWindow, cancel, 0); }

void CPopupBrowserWnd::OnNewWindow3(IDispatch** newWindow, BOOL* cancel, DWORD flags, const std::wstring&,
                                    const std::wstring&)
{
    AnswerRequest(m_hWnd, newWindow, cancel, flags);
}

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
    m_placement.left = left;
    RequestPlacement();
}

void CPopupBrowserWnd::OnWindowSetTop(long top)
{
    m_placement.top = top;
    RequestPlacement();
}

void CPopupBrowserWnd::OnWindowSetWidth(long width)
{
    m_placement.width = width;
    RequestPlacement();
}

void CPopupBrowserWnd::OnWindowSetHeight(long height)
{
    m_placement.height = height;
    RequestPlacement();
}

// One page call raises several of these events in a row; they are one request.
void CPopupBrowserWnd::RequestPlacement()
{
    if (!m_placementPosted) {
        m_placementPosted = PostMessage(applyPlacementMessage) != FALSE;
    }
}

LRESULT CPopupBrowserWnd::OnApplyPlacement(WPARAM, LPARAM)
{
    m_placementPosted = false;
    ApplyPlacement();
    return 0;
}

void CPopupBrowserWnd::SetScale(DisplayScale scale)
{
    m_scale = scale;
    SetZoom(scale.Px(100));
}

// Moved to a monitor of another scale: the rectangle the system suggests, as it gives it.
LRESULT CPopupBrowserWnd::OnDpiChanged(WPARAM wParam, LPARAM lParam)
{
    if (!IsDisplayScale(ScaleOfDpiChange(wParam))) {
        return 0;
    }
    SetScale(ScaleOfDpiChange(wParam));
    const RECT& suggested = SuggestedRectOfDpiChange(lParam);
    SetWindowPos(nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

void CPopupBrowserWnd::ApplyPlacement()
{
    RECT window{};
    GetWindowRect(&window);
    RECT client{};
    GetClientRect(&client);
    const SIZE frame{(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
    const RequestedRect wanted = RequestedWindow(std::exchange(m_placement, PlacementRequest{}), window, frame, m_scale);
    const RECT kept = KeepOnWorkArea(wanted, WorkAreaFor(wanted, ::GetWindow(m_hWnd, GW_OWNER)));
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
