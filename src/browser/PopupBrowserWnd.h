// A page's new window (window.open, a link with target="_blank"): a plain framed, resizable
// window with a browser control of its own, owned by the window whose page opened it. The page
// gets this control as its new window, so window.opener works and the session, cookies included,
// is the client's own. The popup takes its page's title, place and size, closes when its page
// closes itself, hides and shows with its owner, and goes when its owner goes. Its page has the
// keyboard whenever the popup is the active window. Its page is zoomed to the display's scale, the
// opener's when it opens and its own monitor's after a move to another.
#pragma once

#include <string>

#include "browser/PopupPlacement.h"
#include "framework/HtmlView.h"

class CPopupBrowserWnd : public CHtmlView {
    DECLARE_DYNAMIC(CPopupBrowserWnd)
public:
    // Answers a page's request for a new window from a view whose top-level window is `owner`:
    // a popup owned by `owner`, its control's IDispatch put into `*newWindow`, when the request
    // is allowed (PopupAllowance.h) and the popup can be made; otherwise `*cancel`, so that no
    // window opens anywhere, the control's own included. `flags` are NewWindow3's (0 when the
    // control gave none). A request that already has its window is left as it is.
    static void AnswerRequest(HWND owner, IDispatch** newWindow, BOOL* cancel, DWORD flags);
    // Hides every popup that `owner` owns, or shows them again; owners call it on WM_SHOWWINDOW.
    static void ShowOwnedBy(HWND owner, BOOL show);
    // Closes every popup that `owner` owns, and with them the popups they own.
    static void CloseOwnedBy(HWND owner);

    void OnNewWindow2(IDispatch** newWindow, BOOL* cancel) override;
    void OnNewWindow3(IDispatch** newWindow, BOOL* cancel, DWORD flags, const std::wstring& urlContext,
                      const std::wstring& url) override;
    void OnTitleChange(const std::wstring& text) override;
    void OnWindowClosing(BOOL isChildWindow, BOOL* cancel) override;
    // Requests are gathered and applied together once the page's call is over.
    void OnWindowSetLeft(long left) override;
    void OnWindowSetTop(long top) override;
    void OnWindowSetWidth(long width) override;
    void OnWindowSetHeight(long height) override;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void PostNcDestroy() override;
    void OnShowWindow(BOOL show, UINT status);
    LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyPlacement(WPARAM wParam, LPARAM lParam);
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CPopupBrowserWnd() = default;
    // Opens a popup owned by `owner` and hands its control to `*newWindow`; FALSE, with
    // `*newWindow` untouched, when no window or control can be made.
    static BOOL Open(HWND owner, IDispatch** newWindow);
    void RequestPlacement();
    // The gathered request applied, clamped once to the work area of the monitor the window
    // would lie on most (the owner's when it would lie on none).
    void ApplyPlacement();
    void SetScale(DisplayScale scale);

    bool m_open = false; // from then on the window owns this object
    PlacementRequest m_placement;
    bool m_placementPosted = false;
    DisplayScale m_scale; // the page's: what its CSS pixels are on the screen
};
