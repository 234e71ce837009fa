/*
 * CGameHtmlCtrl passes each page title change to its parent window and to the main window's tray
 * tip before the base handling. It also keeps F5 and Tab key presses out of its own
 * pre-translation.
 */
#include "browser/GameHtmlCtrl.h"

#include "framework/WinApp.h"
#include "shell/ITrayOwner.h"
#include "browser/PrivateMessages.h"

IMPLEMENT_DYNAMIC(CGameHtmlCtrl, CServerHtmlCtrl)

void CGameHtmlCtrl::OnTitleChange(const std::wstring& text)
{
    if (CWnd* parent = GetParent()) {
        PostString(parent->m_hWnd, UM_TITLE_CHANGED, text);
    }
    // The tray belongs to the main window, which outlives the game window.
    if (auto* owner = dynamic_cast<ITrayOwner*>(AfxGetMainWnd())) {
        // Skipped when the main window has no tray, since the dynamic_cast then gives null.
        owner->GetTrayIcon().SetTip(text);
    }
    CServerHtmlCtrl::OnTitleChange(text);
}

BOOL CGameHtmlCtrl::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_F5 || msg->wParam == VK_TAB)) {
        // FALSE leaves the key to normal dispatch rather than to the base class's handling.
        return FALSE;
    }
    return CServerHtmlCtrl::PreTranslateMessage(msg);
}
