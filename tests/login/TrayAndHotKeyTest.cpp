// The toggle behind Ctrl+1, the tray icon and its menu, and the tray record.
#include <gtest/gtest.h>

#include "LoginWindowFixture.h"
#include "edition/EditionProfile.h"
#include "game/GameDlg.h"
#include "resource.h"
#include "support/MessagePump.h"

namespace logintest {
namespace {

using testsupport::PumpUntil;

const wchar_t handOverUrl[] = L"http://127.0.0.1:18417/ventmar-client/play?vantorclient=1";

// The toggle is removed when one is found, so each call both checks and consumes. A later call
// sees only toggles posted after it.
bool ToggleQueued(HWND hWnd)
{
    MSG msg;
    return ::PeekMessageW(&msg, hWnd, UM_TOGGLE_VISIBLE, UM_TOGGLE_VISIBLE, PM_REMOVE) != FALSE;
}

TEST_F(LoginWindowTest, BeforeTheHandOverTheToggleHidesAndShowsBothLoginWindows)
{
    // SendMessage runs the toggle at once, so visibility can be checked without pumping.
    login->SendMessage(UM_TOGGLE_VISIBLE);
    EXPECT_FALSE(login->IsWindowVisible());
    EXPECT_FALSE(Companion().IsWindowVisible());
    // Shown again, the companion comes along even before the page was revealed.
    login->SendMessage(UM_TOGGLE_VISIBLE);
    EXPECT_TRUE(login->IsWindowVisible());
    EXPECT_TRUE(Companion().IsWindowVisible());
}

TEST_F(LoginWindowTest, AMinimizedLoginWindowIsBroughtBackNotHidden)
{
    login->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(login->IsIconic());
    // A minimized window is restored rather than hidden, and the companion is shown along with it.
    login->SendMessage(UM_TOGGLE_VISIBLE);
    EXPECT_TRUE(login->IsWindowVisible());
    EXPECT_FALSE(login->IsIconic());
    EXPECT_TRUE(Companion().IsWindowVisible());
    login->SendMessage(UM_TOGGLE_VISIBLE);
    EXPECT_FALSE(login->IsWindowVisible()) << "once in view, the toggle hides it";
}

TEST_F(LoginWindowTest, AfterTheHandOverTheToggleMovesOnlyTheGameWindow)
{
    HandOver(handOverUrl);
    CGameDlg& game = *login->m_gameWindow;
    // From here on, the toggles hide and show only the game window; the login window and its
    // companion stay hidden throughout.
    login->SendMessage(UM_TOGGLE_VISIBLE);
    EXPECT_FALSE(game.IsWindowVisible());
    EXPECT_FALSE(login->IsWindowVisible());
    login->SendMessage(UM_TOGGLE_VISIBLE);
    EXPECT_TRUE(game.IsWindowVisible());
    EXPECT_FALSE(login->IsWindowVisible());
    EXPECT_FALSE(Companion().IsWindowVisible());
    // A minimized game window is restored and left visible, not hidden.
    game.ShowWindow(SW_MINIMIZE);
    login->SendMessage(UM_TOGGLE_VISIBLE);
    EXPECT_TRUE(game.IsWindowVisible());
    EXPECT_FALSE(game.IsIconic());
    EXPECT_FALSE(login->IsWindowVisible());
}

TEST_F(LoginWindowTest, CtrlOneFromTheKeyboardTogglesTheLoginWindows)
{
    // Real key presses reach the window through its hot key, so the test pumps until the
    // visibility changes.
    PressKeys({VK_CONTROL, '1'});
    EXPECT_TRUE(PumpUntil([&] { return !login->IsWindowVisible(); }));
    EXPECT_FALSE(Companion().IsWindowVisible());
    PressKeys({VK_CONTROL, '1'});
    EXPECT_TRUE(PumpUntil([&] { return login->IsWindowVisible() != FALSE; }));
}

TEST_F(LoginWindowTest, AnotherHotKeyIdIsIgnored)
{
    // Only a wParam equal to m_hotKeyId toggles; the same key combination under any other ID
    // changes nothing.
    login->SendMessage(WM_HOTKEY, login->m_hotKeyId + 1, MAKELPARAM(MOD_CONTROL, '1'));
    EXPECT_TRUE(login->IsWindowVisible());
    login->SendMessage(WM_HOTKEY, login->m_hotKeyId, MAKELPARAM(MOD_CONTROL, '1'));
    EXPECT_FALSE(login->IsWindowVisible());
}

TEST_F(LoginWindowTest, OnlyALeftPressOnTheTrayIconToggles)
{
    // Each of these must return 1 and leave no toggle queued. ToggleQueued also removes any stray
    // toggle, so every pass starts with an empty queue.
    const UINT ignored[] = {WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_MOUSEMOVE, WM_MBUTTONDOWN};
    for (UINT mouse : ignored) {
        EXPECT_EQ(login->SendMessage(UM_TRAY_NOTIFY, IDR_MAINFRAME, mouse), 1);
        EXPECT_FALSE(ToggleQueued(login->m_hWnd)) << "mouse message " << mouse;
    }
    // A left press posts the toggle, so the window is still visible when the send returns and
    // hides only once messages are pumped.
    EXPECT_EQ(login->SendMessage(UM_TRAY_NOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN), 1);
    EXPECT_TRUE(login->IsWindowVisible()) << "the toggle is posted, not run at once";
    EXPECT_TRUE(PumpUntil([&] { return !login->IsWindowVisible(); }));
}

TEST_F(LoginWindowTest, TheMenusShowHideItemPostsTheToggle)
{
    // The menu's show/hide command also posts the toggle rather than running it.
    login->SendMessage(WM_COMMAND, ID_TRAY_SHOWHIDE);
    EXPECT_TRUE(login->IsWindowVisible());
    EXPECT_TRUE(PumpUntil([&] { return !login->IsWindowVisible(); }));
}

// Chooses a tray menu item with the keyboard once the menu tracks, and notes what it held.
class MenuDriver {
public:
    // A thread timer with no window fires Tick every 200 ms. Tick reaches the driver through
    // s_current, so only one driver may exist at a time. The destructor kills the timer and clears
    // the pointer.
    explicit MenuDriver(int downs) : m_downs(downs)
    {
        s_current = this;
        m_timer = ::SetTimer(nullptr, 0, 200, &MenuDriver::Tick);
    }
    ~MenuDriver()
    {
        ::KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }
    std::vector<std::wstring> items;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        MenuDriver* self = s_current;
        HWND menuWindow = ::FindWindowW(L"#32768", nullptr);
        // Tick waits until a popup menu window of the system's menu class exists. It acts only
        // while items is empty, so the keys are pressed just once per driver.
        if (self == nullptr || menuWindow == nullptr || !self->items.empty()) {
            return;
        }
        // MN_GETHMENU gives the menu behind the popup window. Each item's text is read by position
        // into a 64-character buffer.
        HMENU menu = reinterpret_cast<HMENU>(::SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            wchar_t text[64] = {};
            ::GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
            self->items.push_back(text);
        }
        // The driver presses Down m_downs times and then Enter. With a count of 1, the test
        // expects the show/hide command to be chosen.
        for (int i = 0; i < self->m_downs; ++i) {
            PressKeys({VK_DOWN});
        }
        PressKeys({VK_RETURN});
    }
    static inline MenuDriver* s_current = nullptr;
    int m_downs;
    UINT_PTR m_timer = 0;
};

TEST_F(LoginWindowTest, ARightPressOpensTheTrayMenuWhoseFirstItemToggles)
{
    MenuDriver driver(1);
    // The items are checked right after the send returns, so the menu is tracked and chosen inside
    // the handler, with the driver's timer firing during that tracking.
    EXPECT_EQ(login->SendMessage(UM_TRAY_NOTIFY, IDR_MAINFRAME, WM_RBUTTONDOWN), 1);
    EXPECT_EQ(driver.items, (std::vector<std::wstring>{L"打开/隐藏 (Ctrl+1)", L"退出"}));
    EXPECT_TRUE(PumpUntil([&] { return !login->IsWindowVisible(); }));
    EXPECT_TRUE(::IsWindow(login->m_hWnd));
}

TEST_F(LoginWindowTest, TheTrayTipReadsTheTitleOnlyOnceTheGamePageHasOne)
{
    // The tip keeps its starting text through the hand-over and changes only when the game page
    // raises a title change.
    EXPECT_EQ(std::wstring(login->m_trayIcon.Record().szTip), L"Brinehold");
    EXPECT_TRUE(TrayIconShown(login->m_trayIcon));
    HandOver(handOverUrl);
    EXPECT_EQ(std::wstring(login->m_trayIcon.Record().szTip), L"Brinehold");
    GamePage().RaiseTitleChange(L"Harbour watch, day 3");
    EXPECT_EQ(std::wstring(login->m_trayIcon.Record().szTip), L"Harbour watch, day 3");
}

TEST_F(LoginWindowTest, ARestartedTaskbarGetsTheIconBackWithItsCurrentTip)
{
    // The tip is changed before the icon is deleted, so the icon added back must carry this tip
    // rather than the starting one.
    login->m_trayIcon.SetTip(L"Harbour watch, day 4");
    NOTIFYICONDATAW record = login->m_trayIcon.Record();
    ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &record)); // what a shell restart does to it
    ASSERT_FALSE(TrayIconShown(login->m_trayIcon));
    // The registered TaskbarCreated message is sent directly, as the shell would broadcast it, and
    // the window answers by adding its icon again.
    login->SendMessage(::RegisterWindowMessageW(L"TaskbarCreated"));
    EXPECT_TRUE(TrayIconShown(login->m_trayIcon));
    EXPECT_EQ(std::wstring(login->m_trayIcon.Record().szTip), L"Harbour watch, day 4");
}

class EditionLoginWindowTest : public LoginWindowTest {
protected:
    void SetUp() override
    {
        // The profile's title is set before the base SetUp so that the window is built with it.
        // g_profile is global, so TearDown resets it to the default after the window is gone.
        g_profile.titleText = L"Saltreach";
        LoginWindowTest::SetUp();
    }
    void TearDown() override
    {
        LoginWindowTest::TearDown();
        g_profile = EditionProfile{};
    }
};

TEST_F(EditionLoginWindowTest, TheTipStartsAsBrineholdInEveryEdition)
{
    // The tip does not follow the profile's title text.
    EXPECT_EQ(std::wstring(login->m_trayIcon.Record().szTip), L"Brinehold");
}

} // namespace
} // namespace logintest
