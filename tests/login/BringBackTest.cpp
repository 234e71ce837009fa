// Bringing the client back into view: the toggle restores a minimized window where it was, with
// its picture, and a second start shows the current window the same way.
#include <gtest/gtest.h>

#include <functional>

#include "LoginWindowFixture.h"
#include "browser/LoginHtmlCtrl.h"
#include "game/GameDlg.h"
#include "login/RunningClient.h"
#include "support/MessagePump.h"
#include "support/ScreenPixels.h"
#include "support/SyntheticInput.h"

namespace logintest {
namespace {

using testsupport::MovePointerTo;
using testsupport::PumpFor;
using testsupport::PumpUntil;
using testsupport::ScreenPixels;

const wchar_t gameUrl[] = L"http://127.0.0.1:18417/game/?player=ash&vantorclient=1";

RECT RectOf(const CWnd& window)
{
    RECT r{};
    window.GetWindowRect(&r);
    return r;
}

bool SameRect(const RECT& a, const RECT& b) { return ::EqualRect(&a, &b) != FALSE; }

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
    const RECT before = RectOf(*login);
    RECT page = RectOf(login->LoginBrowser());
    ::OffsetRect(&page, -before.left, -before.top); // where the page may show once the companion does
    const ScreenPixels shown(before);

    Click(login->m_loginButtons[5]);
    ASSERT_TRUE(PumpUntil([&] { return login->IsIconic() != FALSE; }));
    PointerAway();
    login->SendMessage(UM_TOGGLE_VISIBLE);

    EXPECT_TRUE(InView(*login));
    EXPECT_TRUE(Companion().IsWindowVisible());
    EXPECT_TRUE(SameRect(RectOf(*login), before));
    EXPECT_TRUE(PumpUntil([&] { return DifferencesOutside(ScreenPixels(before), shown, page) == 0; }))
        << DifferencesOutside(ScreenPixels(before), shown, page) << " pixels differ";
}

TEST_F(LoginWindowTest, MinimizedByItsCaptionButtonCtrlOneBringsTheGameBackWithItsCaption)
{
    HandOver(gameUrl);
    CGameDlg& game = *login->m_gameWindow;
    PointerAway();
    PumpFor(200);
    const RECT before = RectOf(game);
    const RECT caption{before.left, before.top, before.right, before.top + 24};
    const ScreenPixels shown(caption);
    const RECT& minimize = game.Caption().ButtonRect(CaptionMinimize);

    ClickAt(POINT{before.left + (minimize.left + minimize.right) / 2, before.top + (minimize.top + minimize.bottom) / 2});
    ASSERT_TRUE(PumpUntil([&] { return game.IsIconic() != FALSE; }));
    PointerAway();
    PressKeys({VK_CONTROL, '1'});

    ASSERT_TRUE(PumpUntil([&] { return InView(game); }));
    EXPECT_FALSE(login->IsWindowVisible());
    EXPECT_TRUE(SameRect(RectOf(game), before));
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

} // namespace
} // namespace logintest
