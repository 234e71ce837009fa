// The game window started the way the login window starts it, with a plain framework window as
// the application's main window (owner of the game window) that records what reaches it, and the
// scripted control in place of the system browser.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/WinApp.h"
#include "framework/Wnd.h"
#include "game/GameDlg.h"
#include "support/ScreenPixels.h"
#include "support/ManualRetryTimer.h"
#include "support/ScriptedBrowserFactory.h"

namespace gametest {

class MainWindowStandIn : public CWnd {
public:
    MainWindowStandIn();
    ~MainWindowStandIn() override;

    int toggles = 0;
    int destroyCalls = 0;
    BOOL DestroyWindow() override;

protected:
    LRESULT OnToggleVisible(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class GameWindowTest : public testing::Test {
protected:
    GameWindowTest();
    ~GameWindowTest() override;

    // Construction, creation, fitting, placing, own taskbar button, game address, shown.
    void OpenGame();
    testsupport::ScriptedBrowser& Browser() { return factory.Last(); }
    RECT WindowRect() const;
    // The browser's rectangle in the game window.
    RECT PageRect() const;
    POINT OnScreen(POINT inWindow) const;
    POINT CentreOf(CaptionButton button) const;
    // Which state frame (0 normal, 1 hover, 2 pressed) at the caption's scale it shows; -1 for none.
    int ShownFrame(CaptionButton button) const;
    bool AllButtonsShow(int frame) const;
    bool GameWindowAlive() const { return game && ::IsWindow(gameHandle); }

    testsupport::ManualClock clock; // of the game page's tries; outlives the game window
    testsupport::ScriptedBrowserFactory factory;
    CWinApp app;
    MainWindowStandIn main;
    std::unique_ptr<CGameDlg> game;
    HWND gameHandle = nullptr;

private:
    Size2 m_savedPage;
    int m_savedSettingsPicture;
};

} // namespace gametest
