// The client's own view in place of a page whose server cannot be reached: in the edition's
// language and the skin's colours, it says so, names the server, says when the next try comes,
// and offers Retry (a click on the button, or Enter or Space while it has the focus). The client
// draws it itself, so it looks the same wherever the browser control cannot show anything. Its
// layout and fonts are a 100 % design at the scale of the monitor its window is on.
#pragma once

#include <functional>
#include <string>

#include "framework/DisplayScale.h"
#include "framework/Wnd.h"

class COfflineView : public CWnd {
public:
    // A hidden child of `parent`, over the whole of its client area.
    BOOL Create(CWnd& parent, std::function<void()> retry);
    // The server's name and the line that says when the next try comes.
    void SetLines(const std::wstring& host, const std::wstring& nextTry);
    // Client coordinates of the Retry button.
    RECT RetryButtonRect() const;
    const std::wstring& NextTryLine() const { return m_nextTry; }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(HDC) { return TRUE; } // the paint covers every pixel
    void OnLButtonDown(UINT flags, POINT p);
    void OnLButtonUp(UINT flags, POINT p);
    LRESULT OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTALLKEYS; }
    LRESULT OnKeyDown(WPARAM key, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Draw(HDC dc, SIZE size, DisplayScale scale) const;

    std::function<void()> m_retry;
    std::wstring m_host;
    std::wstring m_nextTry;
};
