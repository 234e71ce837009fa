// The game page's popups with the game window: owned by it, hidden and shown with it, never
// handing their keys to it, and gone with it.
#include <gtest/gtest.h>

#include <shobjidl.h>

#include <algorithm>

#include "GameWindowFixture.h"
#include "support/MessagePump.h"

namespace {

using namespace gametest;
using testsupport::PumpUntil;
using testsupport::ScriptedBrowser;

// Each test starts with the game open and one popup opened from it, as the first new window of a
// click the player made.
class GamePopupsTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        OpenGame();
        gamePage = &Browser();
        answer = gamePage->RaiseNewWindow3(L"http://127.0.0.1:18417/pay", L"http://127.0.0.1:18417/game",
                                           NWMF_USERINITED | NWMF_FIRST); // the player clicked "pay"
        // The popup's control is the factory's most recent one, so it has to be read straight
        // after the new-window event.
        popupControl = &factory.Last();
        // The popup is the parent of the popup page's window, and that top-level window is what
        // the tests check.
        popup = ::GetParent(popupControl->PageWindow());
    }

    ScriptedBrowser* gamePage = nullptr;
    testsupport::NewWindowAnswer answer;
    ScriptedBrowser* popupControl = nullptr;
    HWND popup = nullptr;
};

TEST_F(GamePopupsTest, ThePopupIsTheGameWindowsAndHidesAndShowsWithIt)
{
    // The factory has to have made a separate control, or every check below would be about the
    // game page.
    ASSERT_NE(popupControl, gamePage);
    EXPECT_EQ(::GetWindow(popup, GW_OWNER), gameHandle);
    EXPECT_TRUE(::IsWindowVisible(popup));
    game->ShowWindow(SW_HIDE);
    EXPECT_FALSE(::IsWindowVisible(popup));
    game->ShowWindow(SW_SHOW);
    EXPECT_TRUE(::IsWindowVisible(popup));
}

TEST_F(GamePopupsTest, KeysInThePopupNeverRefreshTheGamePage)
{
    ::PostMessageW(popupControl->PageWindow(), WM_KEYDOWN, VK_F5, 0);
    ::PostMessageW(popupControl->PageWindow(), WM_KEYDOWN, VK_TAB, 0);
    // Two key-downs reaching the popup's page mean both posted keys have arrived and no further
    // pumping is needed.
    const auto keysArrived = [&] {
        return std::count_if(popupControl->pageMessages.begin(), popupControl->pageMessages.end(),
                             [](const MSG& m) { return m.message == WM_KEYDOWN; }) == 2;
    };
    ASSERT_TRUE(PumpUntil(keysArrived)) << "both keys reach the popup's page";
    // No refresh levels on the game page show that F5 in the popup left the game alone.
    EXPECT_TRUE(gamePage->refreshLevels.empty());
    const std::vector<UINT>& offered = popupControl->acceleratorsOffered;
    EXPECT_EQ(std::count(offered.begin(), offered.end(), WM_KEYDOWN), 2) << "offered to the popup's control first";
}

TEST_F(GamePopupsTest, NoPopupOutlivesTheGameWindow)
{
    // Destroying the game window has to take the popup window with it and leave the popup's
    // control without a site.
    game->DestroyWindow();
    EXPECT_FALSE(::IsWindow(popup));
    EXPECT_FALSE(popupControl->HasSite());
}

} // namespace
