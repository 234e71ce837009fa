/*
 * Catches the login page's navigation to the game address and reports to the main window by posted
 * messages. UM_OPEN_GAME carries the hand-over URL. UM_PAGE_READY follows each completed document
 * and the offline view.
 */
#include "browser/LoginHtmlCtrl.h"

#include "edition/EditionProfile.h"
#include "framework/WinApp.h"
#include "browser/HandOverUrl.h"
#include "browser/PrivateMessages.h"

IMPLEMENT_DYNAMIC(CLoginHtmlCtrl, CServerHtmlCtrl)

void CLoginHtmlCtrl::OnBeforeNavigate2(const std::wstring& url, DWORD flags, const std::wstring& targetFrame,
                                       const std::vector<BYTE>& postedData, const std::wstring& headers,
                                       BOOL* cancel)
{
    // An address that does not end in the edition's marker navigates as usual through the base
    // class.
    if (!IsHandOverUrl(url, g_profile.clientMarker)) {
        CServerHtmlCtrl::OnBeforeNavigate2(url, flags, targetFrame, postedData, headers, cancel);
        return;
    }
    *cancel = TRUE;
    // Posted, so the login window opens the game only after the control has its answer.
    if (CWnd* main = AfxGetMainWnd()) {
        PostString(main->m_hWnd, UM_OPEN_GAME, url);
    }
}

void CLoginHtmlCtrl::OnDocumentComplete(const std::wstring& url)
{
    CServerHtmlCtrl::OnDocumentComplete(url);
    PostPageReady();
}

void CLoginHtmlCtrl::OnOfflineShown() { PostPageReady(); }

void CLoginHtmlCtrl::PostPageReady()
{
    if (CWnd* main = AfxGetMainWnd()) {
        // Without a main window the notice is dropped.
        main->PostMessage(UM_PAGE_READY, 0, 0);
    }
}
