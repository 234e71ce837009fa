// The login page's browser: it watches every navigation for the hand-over to the game and
// reports every completed document, and the offline view when it takes the page's place, to the
// main window.
#pragma once

#include "browser/ServerHtmlCtrl.h"

class CLoginHtmlCtrl : public CServerHtmlCtrl {
    DECLARE_DYNAMIC(CLoginHtmlCtrl)
public:
    // A hand-over address is cancelled here and posted to the main window (UM_OPEN_GAME),
    // so the login page stays where it is.
    void OnBeforeNavigate2(const std::wstring& url, DWORD flags, const std::wstring& targetFrame,
                           const std::vector<BYTE>& postedData, const std::wstring& headers, BOOL* cancel) override;
    // Every document, each frame's included, posts UM_PAGE_READY to the main window.
    void OnDocumentComplete(const std::wstring& url) override;

protected:
    // The offline view is revealed as a page is: UM_PAGE_READY to the main window.
    void OnOfflineShown() override;

private:
    static void PostPageReady();
};
