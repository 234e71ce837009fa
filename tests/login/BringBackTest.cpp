// Bringing the client back into view: the toggle restores a minimized window where it was, with
// its picture; a second start shows the current window the same way; and with Ctrl+1 taken by
// another program the client still starts and says so once.
#include <gtest/gtest.h>

#include <functional>

#include "LoginWindowFixture.h"
#include "edition/EditionProfile.h"
#include "browser/LoginHtmlCtrl.h"
#include "game/GameDlg.h"
#include "login/RunningClient.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"
#include "support/ScreenPixels.h"
#include "support/SyntheticInput.h"

namespace logintest {
namespace {

using testsupport::MovePointerTo;
using testsupport::PumpFor;
using testsupport::PumpUntil;
using testsupport::ScreenPixels;

const wchar_t gameUrl[] = L"http://127.0.0.1:18417/game/?player=ash&vantorclient=1";

bool InView(const CWnd& window) { return window.IsWindowVisible() && !window.IsIconic(); }

// Pixels that differ between two captures of one area, outside `leftOut` (capture coordinates).
int DifferencesOutside(const ScreenPixels& a, const ScreenPixels& b, const RECT& leftOut)
{
    int differences = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            differences += !::PtInRect(&leftOut, POINT{x, y}) && a.At(x, y) != b.At(x, y);
        }
    }
    return differences;
}

// Away from every window of the test, so no button shows its hover frame.
void PointerAway()
{
    ASSERT_TRUE(MovePointerTo(POINT{::GetSystemMetrics(SM_CXSCREEN) - 1, 0}));
}

void ClickAt(POINT screen)
{
    ASSERT_TRUE(MovePointerTo(screen));
    testsupport::PressLeftButton();
    testsupport::ReleaseLeftButton();
}

TEST_F(LoginWindowTest, MinimizedByItsGlyphTheToggleBringsItBackWhereItWasWithItsPicture)
{
    login->KillTimer(CVantorLoginDlg::animationTimer); // a still picture to compare
    PointerAway();
    PumpFor(200);
    const RECT before = WindowRectOf(login->m_hWnd);
    RECT page = WindowRectOf(login->LoginBrowser().m_hWnd);
    ::OffsetRect(&page, -before.left, -before.top); // where the page may show once the companion does
    const ScreenPixels shown(before);

    Click(login->m_loginButtons[5]);
    ASSERT_TRUE(PumpUntil([&] { return login->IsIconic() != FALSE; }));
    PointerAway();
    login->SendMessage(UM_TOGGLE_VISIBLE);

    EXPECT_TRUE(InView(*login));
    EXPECT_TRUE(Companion().IsWindowVisible());
    EXPECT_EQ(WindowRectOf(login->m_hWnd), before);
    EXPECT_TRUE(PumpUntil([&] { return DifferencesOutside(ScreenPixels(before), shown, page) == 0; }))
        << DifferencesOutside(ScreenPixels(before), shown, page) << " pixels differ";
}

TEST_F(LoginWindowTest, MinimizedByItsCaptionButtonCtrlOneBringsTheGameBackWithItsCaption)
{
    HandOver(gameUrl);
    CGameDlg& game = *login->m_gameWindow;
    PointerAway();
    PumpFor(200);
    const RECT before = WindowRectOf(game.m_hWnd);
    const RECT caption{before.left, before.top, before.right, before.top + 24};
    const ScreenPixels shown(caption);
    const RECT& minimize = game.Caption().ButtonRect(CaptionMinimize);

    ClickAt(POINT{before.left + (minimize.left + minimize.right) / 2, before.top + (minimize.top + minimize.bottom) / 2});
    ASSERT_TRUE(PumpUntil([&] { return game.IsIconic() != FALSE; }));
    PointerAway();
    PressKeys({VK_CONTROL, '1'});

    ASSERT_TRUE(PumpUntil([&] { return InView(game); }));
    EXPECT_FALSE(login->IsWindowVisible());
    EXPECT_EQ(WindowRectOf(game.m_hWnd), before);
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixels(caption) == shown; })) << "the skinned caption is back";
}

// How the player may have left a window before starting the client again.
struct LeftAs {
    const char* name;
    std::function<void(CWnd& window, CWnd& main)> leave;
};

const LeftAs leftAs[] = {
    {"in view", [](CWnd&, CWnd&) {}},
    {"minimized", [](CWnd& window, CWnd&) { window.ShowWindow(SW_MINIMIZE); }},
    {"hidden by the toggle", [](CWnd&, CWnd& main) { main.SendMessage(UM_TOGGLE_VISIBLE); }},
};

TEST_F(LoginWindowTest, ASecondStartShowsTheLoginWindowsHoweverTheyWereLeft)
{
    for (const LeftAs& c : leftAs) {
        c.leave(*login, *login);
        ASSERT_TRUE(RunningClient::BringForward()) << c.name;
        EXPECT_TRUE(PumpUntil([&] { return InView(*login) && Companion().IsWindowVisible(); })) << c.name;
    }
}

TEST_F(LoginWindowTest, AfterTheHandOverASecondStartShowsTheGameWindowHoweverItWasLeft)
{
    HandOver(gameUrl);
    CGameDlg& game = *login->m_gameWindow;
    for (const LeftAs& c : leftAs) {
        c.leave(game, *login);
        ASSERT_TRUE(RunningClient::BringForward()) << c.name;
        EXPECT_TRUE(PumpUntil([&] { return InView(game); })) << c.name;
        EXPECT_FALSE(login->IsWindowVisible()) << c.name;
        EXPECT_FALSE(Companion().IsWindowVisible()) << c.name;
    }
}

TEST_F(LoginWindowTest, TheLoginWindowIsFoundByASecondStartUntilItGoes)
{
    EXPECT_EQ(RunningClient::FindMarkedWindow(), login->m_hWnd);
    login->DestroyWindow();
    EXPECT_EQ(RunningClient::FindMarkedWindow(), nullptr);
    EXPECT_FALSE(RunningClient::BringForward());
}

TEST_F(LoginWindowTest, WithCtrlOneFreeNoBalloonIsShown)
{
    EXPECT_STREQ(login->m_trayIcon.Record().szInfo, L"");
}

// Another registration of Ctrl+1 is there before the login window asks for it.
class HotKeyHeldElsewhereTest : public LoginWindowTest {
protected:
    static constexpr int heldId = 0x7001;
    void SetUp() override
    {
        ASSERT_TRUE(::RegisterHotKey(nullptr, heldId, MOD_CONTROL, '1'));
        LoginWindowTest::SetUp();
    }
    void TearDown() override
    {
        LoginWindowTest::TearDown();
        ::UnregisterHotKey(nullptr, heldId);
    }
};

TEST_F(HotKeyHeldElsewhereTest, TheClientStartsAndItsTrayIconSaysWhyCtrlOneDoesNothing)
{
    EXPECT_TRUE(login->IsWindowVisible());
    EXPECT_TRUE(TrayIconShown(login->m_trayIcon));
    const NOTIFYICONDATAW& record = login->m_trayIcon.Record();
    EXPECT_EQ(std::wstring(record.szInfo), g_profile.hotKeyTakenText);
    EXPECT_EQ(std::wstring(record.szInfoTitle), g_profile.titleText);
    EXPECT_EQ(record.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP))
        << "shown once: an icon added again after a taskbar restart brings no balloon";
    // The tray still toggles.
    login->SendMessage(UM_TRAY_NOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);
    EXPECT_TRUE(PumpUntil([&] { return !login->IsWindowVisible(); }));
}

} // namespace
} // namespace logintest
