// The hand-over from the login page to the game window.
#include <gtest/gtest.h>

#include <shobjidl.h>

#include "LoginWindowFixture.h"
#include "game/GameDlg.h"
#include "support/MessagePump.h"
#include "support/Screenshot.h"

namespace logintest {
namespace {

const wchar_t mixedCaseGameUrl[] = L"http://127.0.0.1:18417/ventmar-client/play?server=3&VantorClient=1";

std::vector<HWND> OwnedWindows(HWND owner)
{
    std::vector<HWND> owned;
    for (HWND w = ::GetTopWindow(nullptr); w != nullptr; w = ::GetWindow(w, GW_HWNDNEXT)) {
        if (::GetWindow(w, GW_OWNER) == owner) {
            owned.push_back(w);
        }
    }
    return owned;
}

TEST_F(LoginWindowTest, HandOverHidesTheLoginWindowsAndOpensTheGameOnTheFullAddress)
{
    login->PostMessage(UM_PAGE_READY);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 3000));
    HandOver(mixedCaseGameUrl);

    EXPECT_TRUE(login->m_gameOpened);
    EXPECT_FALSE(login->IsWindowVisible());
    EXPECT_FALSE(Companion().IsWindowVisible());
    CGameDlg& game = *login->m_gameWindow;
    EXPECT_EQ(::GetWindow(game.m_hWnd, GW_OWNER), login->m_hWnd);
    EXPECT_NE(game.GetExStyle() & WS_EX_APPWINDOW, 0u) << "its own taskbar button";
    RECT r{};
    game.GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, 1270);
    EXPECT_EQ(r.bottom - r.top, 687);
    ASSERT_EQ(browsers.created.size(), 2u);
    ASSERT_EQ(GamePage().navigations.size(), 1u);
    EXPECT_EQ(GamePage().navigations[0].url, mixedCaseGameUrl);
    EXPECT_EQ(LoginPage().navigations.size(), 1u) << "the login page stays where it was";
    EXPECT_TRUE(testsupport::SaveScreenshot(r, L"screens\\game-window.png"));
}

TEST_F(LoginWindowTest, ALaterHandOverReusesTheGameWindow)
{
    HandOver(mixedCaseGameUrl);
    CGameDlg* first = login->m_gameWindow.get();
    login->SendMessage(UM_TOGGLE_VISIBLE);
    ASSERT_FALSE(first->IsWindowVisible());

    const std::wstring second = L"http://127.0.0.1:18417/ventmar-client/play?server=4&vantorclient=1";
    HandOver(second);
    EXPECT_EQ(login->m_gameWindow.get(), first);
    EXPECT_EQ(browsers.created.size(), 2u) << "no second game page";
    ASSERT_EQ(GamePage().navigations.size(), 2u);
    EXPECT_EQ(GamePage().navigations[1].url, second);
    EXPECT_EQ(OwnedWindows(login->m_hWnd).size(), 2u) << "the companion and one game window";
    // The one game window stays in reach of the toggle.
    login->SendMessage(UM_TOGGLE_VISIBLE);
    EXPECT_FALSE(first->IsWindowVisible());
}

// ---- The login page after the hand-over ----

// Well past the reveal delay of a second.
constexpr DWORD wellPastTheReveal = 2000;

TEST_F(LoginWindowTest, APageReadyAfterTheHandOverNeverShowsTheCompanion)
{
    HandOver(mixedCaseGameUrl);
    login->PostMessage(UM_PAGE_READY);
    testsupport::PumpFor(wellPastTheReveal);
    EXPECT_FALSE(Companion().IsWindowVisible());
    EXPECT_FALSE(login->IsWindowVisible());
}

// A sign-in window of the login page left open would stay over the game, out of the toggle's reach.
TEST_F(LoginWindowTest, TheLoginPagesPopupsCloseAtTheHandOver)
{
    const auto answer = LoginPage().RaiseNewWindow3(L"http://127.0.0.1:18417/sign-in", clientUrl, NWMF_USERREQUESTED);
    testsupport::ScriptedBrowser& popupPage = *browsers.created.back().Get();
    const HWND popup = ::GetParent(popupPage.PageWindow());
    HandOver(mixedCaseGameUrl);
    EXPECT_FALSE(::IsWindow(popup));
    EXPECT_FALSE(popupPage.HasSite());
}

TEST_F(LoginWindowTest, AHandOverDropsThePendingReveal)
{
    // The login page completes a document just before it hands over.
    login->PostMessage(UM_PAGE_READY);
    ASSERT_TRUE(PostString(login->m_hWnd, UM_OPEN_GAME, mixedCaseGameUrl));
    // A reveal tick already queued behind the hand-over.
    login->PostMessage(WM_TIMER, CVantorLoginDlg::revealTimer);
    testsupport::PumpFor(wellPastTheReveal);
    ASSERT_TRUE(login->m_gameWindow && login->m_gameWindow->IsWindowVisible());
    EXPECT_FALSE(Companion().IsWindowVisible());
}

TEST_F(LoginWindowTest, ARevealedPageHiddenByTheToggleStaysHidden)
{
    login->PostMessage(UM_PAGE_READY);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 3000));
    login->SendMessage(UM_TOGGLE_VISIBLE);
    testsupport::PumpFor(wellPastTheReveal);
    EXPECT_FALSE(Companion().IsWindowVisible());
    EXPECT_FALSE(login->IsWindowVisible());
}

// ---- Hand-overs the client did not post ----

// Any program of the user can post the hand-over message. A crash would end the test program, so
// the messages go to a copy of this test in a child process.
TEST_F(LoginWindowTest, AHandOverWithoutAStringOfThisClientIsIgnored)
{
    const std::wstring neverPosted = mixedCaseGameUrl;
    EXPECT_EXIT(
        {
            for (const WPARAM forged : {WPARAM{0}, reinterpret_cast<WPARAM>(&neverPosted)}) {
                login->PostMessage(UM_OPEN_GAME, forged);
            }
            testsupport::PumpFor(300);
            const bool ignored = !login->m_gameOpened && !login->m_gameWindow && login->IsWindowVisible() &&
                                 neverPosted == mixedCaseGameUrl;
            login->DestroyWindow();
            std::exit(ignored ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(LoginWindowTest, AHandOverStringIsTakenOnce)
{
    ASSERT_TRUE(PostString(login->m_hWnd, UM_OPEN_GAME, mixedCaseGameUrl));
    const WPARAM taken = testsupport::QueuedWParam(login->m_hWnd, UM_OPEN_GAME);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return login->m_gameWindow != nullptr; }));
    EXPECT_EXIT(
        {
            login->PostMessage(UM_OPEN_GAME, taken);
            testsupport::PumpFor(300);
            const bool ignored = GamePage().navigations.size() == 1;
            login->DestroyWindow();
            std::exit(ignored ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace logintest
