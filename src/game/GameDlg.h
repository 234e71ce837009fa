// The window in which the game is played: the game page in a browser control, inside a frame and
// caption that the window paints itself. It lives until the application ends; closing it ends the
// application through the main window, and its hide button hides it through the main window.
#pragma once

#include <optional>
#include <string>

#include "framework/DialogEx.h"
#include "framework/ToolTipCtrl.h"
#include "game/AudioDeviceWatch.h"
#include "game/GameSound.h"
#include "game/SkinnedCaption.h"
#include "browser/GameHtmlCtrl.h"

class CGameDlg : public CDialogEx {
    DECLARE_DYNAMIC(CGameDlg)
public:
    // Posted when an output device arrives or another one becomes the default.
    static constexpr UINT audioDevicesChanged = WM_APP + 1;
    // Posted once the tooltip has hidden its tip: the tooltip is not changed inside its own
    // notification.
    static constexpr UINT tipGone = WM_APP + 2;

    // Loads every picture: the profile must be final and GDI+ running.
    CGameDlg();
    ~CGameDlg() override;

    // Fits the page size at the window's scale to the work area; TRUE when the window must be
    // resized.
    BOOL FitSizeToWorkArea();
    // Sizes the window around the page, centres it, places the browser and gives the page its zoom.
    void ApplyWindowSize();
    // Reloads the game page, bypassing the cache; while it cannot be reached, tries it again.
    void RefreshGamePage();
    // Runs the settings menu below its button and carries out the choice.
    void ShowSettingsMenu();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    const SkinnedCaption& Caption() const { return m_caption; }
    CToolTipCtrl& ToolTip() { return m_toolTip; }

    CGameHtmlCtrl m_browser;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    void OnClose();
    void OnShowWindow(BOOL show, UINT status);
    void OnDestroy();
    LRESULT OnTitleChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnAudioDevicesChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndSession(WPARAM ending, LPARAM lParam);
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnTipGone(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDpiScaledSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT flags, POINT p);
    void OnLButtonDblClk(UINT flags, POINT p);
    void OnMouseMove(UINT flags, POINT p);
    void OnLButtonUp(UINT flags, POINT p);
    DECLARE_MESSAGE_MAP()

private:
    void SetScale(DisplayScale scale);
    // Places the browser in the window as it is and gives the page its zoom.
    void LayOutPage();
    void PaintFrame(HDC dc);
    void RedrawButton(CaptionButton button, ButtonFrame frame);
    void RunButtonAction(CaptionButton button, POINT p);
    void RelayToolTip(MSG* msg);
    int WindowWidth() const;
    static void DestroyMainWindow();

    SkinnedCaption m_caption;
    std::wstring m_title;
    CToolTipCtrl m_toolTip;
    std::optional<POINT> m_tipPointer; // the last move over this window that reached RelayToolTip
    GameSound m_sound;
    std::optional<AudioDeviceWatch> m_deviceWatch; // while the window exists
};
