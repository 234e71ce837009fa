// The login window's duties for the whole client: the tray icon and its menu, Ctrl+1, the
// show/hide toggle, the exit path and the end of the session.
#include "login/VantorLoginDlg.h"

#include "framework/Menu.h"
#include "game/GameDlg.h"
#include "login/RunningClient.h"
#include "login/ToggleTable.h"
#include "translucent/StandardDialog.h"
#include "resource.h"

BOOL CVantorLoginDlg::DestroyWindow()
{
    ::UnregisterHotKey(m_hWnd, m_hotKeyId);
    m_trayIcon.Remove();
    RunningClient::Unmark(m_hWnd);
    return CTranslucentDialog::DestroyWindow();
}

// The session ends without the exit path: the icon would be left in the shell. (When the player
// may still cancel the shutdown, at WM_QUERYENDSESSION, nothing changes.)
LRESULT CVantorLoginDlg::OnEndSession(WPARAM ending, LPARAM)
{
    if (ending) {
        m_trayIcon.Remove();
    }
    return 0;
}

void CVantorLoginDlg::OnHotKey(UINT id, UINT, UINT)
{
    if (static_cast<int>(id) == m_hotKeyId) {
        SendMessage(UM_TOGGLE_VISIBLE);
    }
}

LRESULT CVantorLoginDlg::OnTrayNotify(WPARAM, LPARAM lParam)
{
    if (lParam == WM_LBUTTONDOWN) {
        PostMessage(UM_TOGGLE_VISIBLE);
    } else if (lParam == WM_RBUTTONDOWN) {
        ShowTrayMenu();
    }
    return 1;
}

void CVantorLoginDlg::ShowTrayMenu()
{
    CMenu menu;
    menu.LoadMenu(IDR_TRAY_MENU);
    const CMenu popup = menu.GetSubMenu(0);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow();
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
    PostMessage(WM_NULL);
}

namespace {
// A minimized window is not in view: the toggle brings it back instead of hiding it.
bool IsShown(const CWnd& window) { return window.IsWindowVisible() && !window.IsIconic(); }

// Shown the way the player left it, out of the minimized state, and in front of the others.
void BringToFront(CWnd& window)
{
    window.ShowWindow(SW_RESTORE);
    window.SetForegroundWindow();
}
} // namespace

LRESULT CVantorLoginDlg::OnToggleVisible(WPARAM, LPARAM)
{
    const bool shown = m_gameOpened ? IsShown(*m_gameWindow) : IsShown(*this);
    RunToggleAction(ChooseToggleAction(m_gameOpened, shown));
    return 0;
}

// What the toggle shows, whatever is in view now: a second start never hides the client.
LRESULT CVantorLoginDlg::OnBringForward(WPARAM, LPARAM)
{
    RunToggleAction(ChooseToggleAction(m_gameOpened, false));
    return 0;
}

void CVantorLoginDlg::RunToggleAction(ToggleAction action)
{
    switch (action) {
    case ToggleAction::HideLogin:
        ShowWindow(SW_HIDE);
        m_companion->ShowWindow(SW_HIDE);
        break;
    case ToggleAction::ShowLogin:
        BringToFront(*this);
        m_companion->ShowWindow(SW_SHOW);
        break;
    case ToggleAction::HideGame:
        m_gameWindow->ShowWindow(SW_HIDE);
        break;
    case ToggleAction::ShowGame:
        BringToFront(*m_gameWindow);
        break;
    }
}

// A restarted shell has forgotten every icon.
LRESULT CVantorLoginDlg::OnTaskbarCreated(WPARAM, LPARAM)
{
    m_trayIcon.Readd();
    return 0;
}
