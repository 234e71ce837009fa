// The login window's duties for the whole client: the tray icon and its menu, Ctrl+1, the
// show/hide toggle and the exit path.
#include "login/VantorLoginDlg.h"

#include "framework/Menu.h"
#include "game/GameDlg.h"
#include "login/ToggleTable.h"
#include "translucent/StandardDialog.h"
#include "resource.h"

BOOL CVantorLoginDlg::DestroyWindow()
{
    ::UnregisterHotKey(m_hWnd, m_hotKeyId);
    m_trayIcon.Remove();
    return CTranslucentDialog::DestroyWindow();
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

LRESULT CVantorLoginDlg::OnToggleVisible(WPARAM, LPARAM)
{
    const bool visible = m_gameOpened ? m_gameWindow->IsWindowVisible() : IsWindowVisible();
    switch (ChooseToggleAction(m_gameOpened, visible)) {
    case ToggleAction::HideLogin:
        ShowLoginWindows(SW_HIDE);
        break;
    case ToggleAction::ShowLogin:
        ShowLoginWindows(SW_SHOW);
        break;
    case ToggleAction::HideGame:
        m_gameWindow->ShowWindow(SW_HIDE);
        break;
    case ToggleAction::ShowGame:
        m_gameWindow->ShowWindow(SW_SHOW);
        break;
    }
    return 0;
}

void CVantorLoginDlg::ShowLoginWindows(int command)
{
    ShowWindow(command);
    m_companion->ShowWindow(command);
}

// A restarted shell has forgotten every icon.
LRESULT CVantorLoginDlg::OnTaskbarCreated(WPARAM, LPARAM)
{
    m_trayIcon.Readd();
    return 0;
}
