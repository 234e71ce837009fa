// The login window and the application's main window: the composed login picture with its four
// link signs, close and minimize glyphs and the download animation; the login page in the
// colour-keyed companion, revealed a second after it has loaded (or after the login window came
// back into view), only over the login window and never after the hand-over;
// the hand-over to the game window; and, for the whole client, the tray icon, the Ctrl+1 hot
// key, the answer to a second start and the one exit path. All of it is drawn and placed at the
// scale of the window's monitor, the page zoomed to match.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "edition/SkinImages.h"
#include "shell/ITrayOwner.h"
#include "browser/PrivateMessages.h"
#include "login/ToggleTable.h"
#include "shell/TrayIcon.h"
#include "translucent/TranslucentButton.h"
#include "translucent/TranslucentDialog.h"
#include "translucent/TranslucentStatic.h"

class CGameDlg;
class CLoginHtmlCtrl;
class CVantorStdDlg;

class CVantorLoginDlg : public CTranslucentDialog, public ITrayOwner {
public:
    // Timers of the login window.
    static constexpr UINT_PTR revealTimer = 1;    // shows the login page a second after it loaded
    static constexpr UINT_PTR animationTimer = 2; // advances the download label, every period
    static constexpr UINT animationPeriodMs = 200;

    // `background` composes the login picture for a scale; `scale` is the one the window is
    // expected to appear at.
    CVantorLoginDlg(BackdropSource background, DisplayScale scale);
    ~CVantorLoginDlg() override;

    // The one way out of the client: releases Ctrl+1 and removes the tray icon before any
    // window goes, then destroys the login window with every window it owns.
    BOOL DestroyWindow() override;
    TrayIcon& GetTrayIcon() override { return m_trayIcon; }
    // The login page's browser, inside the companion.
    CLoginHtmlCtrl& LoginBrowser();

    std::unique_ptr<CGameDlg> m_gameWindow; // made by the hand-over, then kept for the run
    HICON m_appIcon;
    unsigned m_loadingFrameIndex = 0;
    std::vector<SkinImage> m_loadingFrames;
    BOOL m_gameOpened = FALSE;
    int m_hotKeyId = 1;
    std::array<CTranslucentButton, 6> m_loginButtons; // profile order: 4 signs, close, minimize
    CTranslucentStatic m_loadingLabel;
    std::wstring m_homeUrl;
    std::wstring m_forumUrl;
    std::wstring m_paymentUrl;
    std::wstring m_supportUrl;
    TrayIcon m_trayIcon;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    std::unique_ptr<CStandardDialog> CreateCompanionDialog() override;
    void CreateChildWidgets() override;
    void OnScaleChanged(DisplayScale scale) override;
    void OnViewChanged(bool inView) override;

    HICON OnQueryDragIcon() { return m_appIcon; }
    void OnLinkButton(UINT id);
    void OnExit() { DestroyWindow(); }
    void OnMinimize() { ShowWindow(SW_MINIMIZE); }
    LRESULT OnOpenGame(WPARAM wParam, LPARAM lParam);
    LRESULT OnPageReady(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR id);
    void OnHotKey(UINT id, UINT modifiers, UINT key);
    LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
    void OnTrayShowHide() { PostMessage(UM_TOGGLE_VISIBLE); }
    LRESULT OnToggleVisible(WPARAM wParam, LPARAM lParam);
    LRESULT OnTaskbarCreated(WPARAM wParam, LPARAM lParam);
    LRESULT OnBringForward(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndSession(WPARAM ending, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Gives the signs, glyphs and label their pictures and places at `scale`.
    void LayOut(DisplayScale scale);
    void PlaceButtons(DisplayScale scale);
    void PlaceLoadingLabel(DisplayScale scale);
    void ShowNextLoadingFrame();
    void PauseAnimation();
    void ResumeAnimation();
    void RevealPage();
    void OpenGameWindow();
    void ShowTrayMenu();
    void RunToggleAction(ToggleAction action);

    CVantorStdDlg* m_loginCompanion = nullptr; // m_companion, as its own class
    ULONGLONG m_animationPausedAt = 0;          // tick count when out of view stopped the animation
    bool m_pageWaiting = false;                 // the login page is ready and not yet revealed
};
