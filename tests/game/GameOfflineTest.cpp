// The game window while its page's server cannot be reached: the offline view under the caption,
// F5 as a try at the game's address, and the page back in the same window.
#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "support/MessagePump.h"
#include "support/Screenshot.h"
#include "support/SyntheticInput.h"

namespace {

using namespace gametest;
using namespace testsupport;

const wchar_t gameUrl[] = L"http://127.0.0.1:18417/game?vantorclient=1";

TEST_F(GameWindowTest, TheOfflineViewTakesThePagesPlaceUnderTheCaptionAndThePageComesBackInTheSameWindow)
{
    ::SetCursorPos(0, ::GetSystemMetrics(SM_CYSCREEN) - 1); // no caption tip in the screenshot
    OpenGame();
    RECT page{};
    game->m_browser.GetWindowRect(&page);
    const RECT window = WindowRect();
    const std::wstring title = game->GetWindowText();
    Browser().RaiseNavigateError(gameUrl, static_cast<LONG>(0x800C0008));
    PumpFor(200);
    RECT view{};
    game->m_browser.OfflineView().GetWindowRect(&view);
    EXPECT_TRUE(::EqualRect(&view, &page)) << "the page's place, under the caption";
    EXPECT_TRUE(SaveScreenshot(window, L"screens\\offline-game-default.png"));

    ::SetActiveWindow(gameHandle);
    ::SetFocus(game->m_browser.OfflineView().m_hWnd);
    PressKey(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return Browser().navigations.size() == 2; }));
    EXPECT_EQ(Browser().navigations.back().url, gameUrl) << "F5 tries the game's address, not a refresh";
    game->ShowWindow(SW_HIDE);
    clock.Advance(600000);
    EXPECT_EQ(Browser().navigations.size(), 2u) << "a try while the window is hidden";
    game->ShowWindow(SW_SHOW);
    clock.Advance(0);
    ASSERT_EQ(Browser().navigations.size(), 3u);

    Browser().RaiseNavigateComplete2(gameUrl);
    PumpFor(200);
    EXPECT_FALSE(game->m_browser.OfflineView().IsWindowVisible());
    const RECT after = WindowRect();
    EXPECT_TRUE(::EqualRect(&after, &window));
    EXPECT_EQ(game->GetWindowText(), title);
}

} // namespace
