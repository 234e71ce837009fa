// A browser for a page of the game's server (the login page, the game page). When the server
// cannot be reached at all, the client's own offline view takes the page's place, never the
// control's error page, and the page is tried again by itself: after about 5 s, 15 s, 30 s, then
// every 60 s, and at once on Retry or a reload. A try that reaches the page lets the page take
// its place back. Only the top-level page counts: a frame that fails changes nothing. While the
// window is out of view no tries are made; the wait goes on when it is back.
#pragma once

#include <memory>
#include <random>
#include <string>

#include "browser/HtmlCtrl.h"
#include "browser/OfflineView.h"
#include "browser/RetryTimer.h"

class CServerHtmlCtrl : public CHtmlCtrl {
    DECLARE_DYNAMIC(CServerHtmlCtrl)
public:
    CServerHtmlCtrl();
    ~CServerHtmlCtrl() override;

    // The clock the tries follow; the thread's timer unless a test gives its own.
    void SetRetryTimer(std::unique_ptr<RetryTimer> timer);
    // Loads the page anew: while the offline view shows, a try at the address that failed;
    // otherwise a complete reload of the page.
    void Reload();
    // Whether the window that shows this browser is in view.
    void SetInView(bool inView);
    bool IsOffline() const { return m_offline; }
    COfflineView& OfflineView() { return m_view; }

    void OnNavigateComplete2(IDispatch* frame, const std::wstring& url) override;
    void OnNavigateError(IDispatch* frame, const std::wstring& url, const std::wstring& targetFrame, LONG status,
                         BOOL* cancel) override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // The offline view has just taken the place of a page.
    virtual void OnOfflineShown() {}
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ShowOffline(const std::wstring& url);
    void PageReached();
    void TryNow();
    void WaitForNextTry();
    void ArmTimer();
    void ShowNextTryLine();

    std::unique_ptr<RetryTimer> m_timer;
    std::minstd_rand m_random;
    COfflineView m_view;
    std::wstring m_failedUrl;
    bool m_offline = false;
    bool m_trying = false;
    bool m_inView = true;
    unsigned m_triesMade = 0;  // since the page was lost
    ULONGLONG m_nextTryAt = 0; // on the timer's clock
};
