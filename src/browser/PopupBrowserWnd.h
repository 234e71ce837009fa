// A page's new window (window.open, a link with target="_blank"): a plain framed, resizable
// window with a browser control of its own, owned by the window whose page opened it. The page
// gets this control as its new window, so window.opener works and the session, cookies included,
// is the client's own. The popup takes its page's title, place and size, closes when its page
// closes itself, hides and shows with its owner, and goes when its owner goes.
#pragma once

#include <string>

#include "framework/HtmlView.h"

class CPopupBrowserWnd : public CHtmlView {
    DECLARE_DYNAMIC(CPopupBrowserWnd)
public:
    // Opens a popup owned by `owner` and puts a reference to its control's IDispatch into
    // `*newWindow` (the page's request gets that control as its window). A request whose window
    // is already there gets no second one; FALSE, with `*newWindow` untouched, when no window or
    // control can be made.
    static BOOL Open(HWND owner, IDispatch** newWindow);
    // Hides every popup that `owner` owns, or shows them again; owners call it on WM_SHOWWINDOW.
    static void ShowOwnedBy(HWND owner, BOOL show);

    void OnNewWindow2(IDispatch** newWindow, BOOL* cancel) override;
    void OnTitleChange(const std::wstring& text) override;
    void OnWindowClosing(BOOL isChildWindow, BOOL* cancel) override;
    void OnWindowSetLeft(long left) override;
    void OnWindowSetTop(long top) override;
    void OnWindowSetWidth(long width) override;
    void OnWindowSetHeight(long height) override;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void PostNcDestroy() override;
    void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

private:
    CPopupBrowserWnd() = default;
    // Moves the window's edges by the given amounts, kept on the work area.
    void MoveEdges(long long left, long long top, long long right, long long bottom);

    bool m_open = false; // from then on the window owns this object
};
