// The game window while its page's server cannot be reached: the offline view under the caption,
// F5 as a try at the game's address, and the page back in the same window.
#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "edition/EditionProfile.h"
#include "support/ManualRetryTimer.h"
#include "support/MessagePump.h"
#include "support/ScreenPixels.h"
#include "support/Screenshot.h"
#include "support/SyntheticInput.h"

namespace {

using namespace gametest;
using namespace testsupport;

const wchar_t gameUrl[] = L"http://127.0.0.1:18417/game?vantorclient=1";
const LONG closedPort = static_cast<LONG>(0x800C0008);

class GameOfflineTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        // The pointer rests away from the caption, whose tips would show in the screenshots.
        ::SetCursorPos(0, ::GetSystemMetrics(SM_CYSCREEN) - 1);
        OpenGame();
        game->m_browser.SetRetryTimer(clock.Timer());
    }
    void TearDown() override
    {
        if (GameWindowAlive()) {
            game->DestroyWindow(); // the browser stops its timer before the clock goes
        }
    }
    void GoOffline()
    {
        Browser().RaiseNavigateError(gameUrl, closedPort);
        PumpFor(200);
    }
    RECT ScreenRectOf(HWND window) const
    {
        RECT r{};
        ::GetWindowRect(window, &r);
        return r;
    }
    RECT Caption() const
    {
        const RECT w = WindowRect();
        return RECT{w.left, w.top, w.right, w.top + 24};
    }
    HWND View() const { return game->m_browser.OfflineView().m_hWnd; }

    ManualClock clock;
};

TEST_F(GameOfflineTest, TheViewTakesThePagesPlaceUnderTheCaptionWhichStaysAsItWas)
{
    const RECT page = ScreenRectOf(game->m_browser.m_hWnd);
    const ScreenPixels captionBefore(Caption());
    const ScreenPixels pageBefore(page);
    GoOffline();
    ASSERT_TRUE(::IsWindowVisible(View()));
    const RECT view = ScreenRectOf(View());
    EXPECT_TRUE(::EqualRect(&view, &page));
    EXPECT_GE(view.top, Caption().bottom);
    EXPECT_TRUE(ScreenPixels(Caption()) == captionBefore);
    EXPECT_FALSE(ScreenPixels(page) == pageBefore) << "the view is not on the screen";
    EXPECT_TRUE(SaveScreenshot(WindowRect(), L"screens\\offline-game-default.png"));
}

TEST_F(GameOfflineTest, F5TriesTheGamesAddressAgainInsteadOfRefreshingTheErrorPage)
{
    GoOffline();
    ::SetActiveWindow(gameHandle);
    ::SetFocus(View());
    const size_t before = Browser().navigations.size();
    PressKey(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return Browser().navigations.size() == before + 1; }));
    EXPECT_EQ(Browser().navigations.back().url, gameUrl);
    EXPECT_TRUE(Browser().refreshLevels.empty());
}

TEST_F(GameOfflineTest, ThePageComesBackInTheSameWindowUnderTheSameCaption)
{
    Browser().RaiseTitleChange(L"Saltmarsh — score 120");
    PumpFor(200);
    const RECT window = WindowRect();
    const std::wstring title = game->GetWindowText();
    const ScreenPixels captionBefore(Caption());
    GoOffline();
    clock.Advance(clock.waits.back());
    Browser().RaiseNavigateComplete2(Browser().navigations.back().url);
    PumpFor(200);
    EXPECT_FALSE(::IsWindowVisible(View()));
    const RECT after = WindowRect();
    EXPECT_TRUE(::EqualRect(&after, &window));
    EXPECT_EQ(game->GetWindowText(), title);
    EXPECT_TRUE(ScreenPixels(Caption()) == captionBefore);
}

TEST_F(GameOfflineTest, AHiddenGameWindowMakesNoTriesUntilItIsShown)
{
    GoOffline();
    game->ShowWindow(SW_HIDE);
    const size_t before = Browser().navigations.size();
    clock.Advance(600000);
    EXPECT_EQ(Browser().navigations.size(), before);
    game->ShowWindow(SW_SHOW);
    clock.Advance(0);
    EXPECT_EQ(Browser().navigations.size(), before + 1) << "the try that fell due while hidden";
}

class RegionalGameOfflineTest : private RegionalEdition, public GameOfflineTest {};

TEST_F(RegionalGameOfflineTest, TheViewSpeaksTheEditionsLanguage)
{
    const RECT page = ScreenRectOf(game->m_browser.m_hWnd);
    GoOffline();
    const ScreenPixels regional(page);
    EXPECT_TRUE(SaveScreenshot(WindowRect(), L"screens\\offline-game-regional.png"));
    g_profile.offlineTitleText = EditionProfile{}.offlineTitleText;
    ::RedrawWindow(View(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_FALSE(ScreenPixels(page) == regional) << "the title is not the edition's";
}

} // namespace
