// Every way out of the client: Ctrl+1 released and the tray icon gone before the first window
// is destroyed, every window gone, and the loop ending with the application's exit code.
#include <gtest/gtest.h>

#include "LoginWindowFixture.h"
#include "game/GameDlg.h"
#include "resource.h"
#include "support/MessagePump.h"

namespace logintest {
namespace {

// What the system looked like when the first of the client's windows started to go (the tray
// menu's own window goes when the menu closes, before the chosen command runs).
class FirstDestructionWatch {
public:
    explicit FirstDestructionWatch(const TrayIcon& icon) : m_icon(icon)
    {
        s_current = this;
        m_hook = ::SetWindowsHookExW(WH_CBT, &FirstDestructionWatch::Hook, nullptr, ::GetCurrentThreadId());
    }
    ~FirstDestructionWatch()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    bool seen = false;
    bool iconShown = true;
    bool hotKeyFree = false;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        FirstDestructionWatch* self = s_current;
        const bool clientWindow = code == HCBT_DESTROYWND && !IsMenuWindow(reinterpret_cast<HWND>(wParam));
        if (clientWindow && self != nullptr && !self->seen) {
            self->seen = true;
            self->iconShown = TrayIconShown(self->m_icon);
            self->hotKeyFree = HotKeyFree();
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static bool IsMenuWindow(HWND hWnd)
    {
        wchar_t name[16] = {};
        ::GetClassNameW(hWnd, name, 16);
        return std::wstring(name) == L"#32768";
    }
    static inline FirstDestructionWatch* s_current = nullptr;
    const TrayIcon& m_icon;
    HHOOK m_hook = nullptr;
};

void CALLBACK EndStuckLoop(HWND, UINT, UINT_PTR, DWORD) { ::PostQuitMessage(99); }

// Once the tray menu tracks, Down twice selects its second item.
void CALLBACK ChooseExitItem(HWND, UINT, UINT_PTR id, DWORD)
{
    if (::FindWindowW(L"#32768", nullptr) != nullptr) {
        ::KillTimer(nullptr, id);
        PressKeys({VK_DOWN});
        PressKeys({VK_DOWN});
        PressKeys({VK_RETURN});
    }
}

class ExitPathTest : public LoginWindowTest {
protected:
    // Runs the application's loop until it ends; a stuck exit ends it with 99 after 10 s.
    int RunLoop()
    {
        const UINT_PTR guard = ::SetTimer(nullptr, 0, 10000, &EndStuckLoop);
        const int code = app.Run();
        ::KillTimer(nullptr, guard);
        return code;
    }
    void ExpectEverythingGone(HWND companion)
    {
        EXPECT_FALSE(::IsWindow(login->m_hWnd));
        EXPECT_FALSE(::IsWindow(companion));
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_FALSE(TrayIconShown(login->m_trayIcon));
        EXPECT_TRUE(HotKeyFree());
    }
};

TEST_F(ExitPathTest, TheCloseGlyphEndsTheApplication)
{
    ASSERT_TRUE(TrayIconShown(login->m_trayIcon));
    ASSERT_FALSE(HotKeyFree());
    const HWND companion = Companion().m_hWnd;
    FirstDestructionWatch watch(login->m_trayIcon);
    Click(login->m_loginButtons[4]);
    EXPECT_EQ(RunLoop(), 0);
    ASSERT_TRUE(watch.seen);
    EXPECT_FALSE(watch.iconShown) << "the icon must go before any window";
    EXPECT_TRUE(watch.hotKeyFree) << "Ctrl+1 must be free before any window goes";
    ExpectEverythingGone(companion);
}

TEST_F(ExitPathTest, TheTrayMenusExitItemEndsTheApplication)
{
    const HWND companion = Companion().m_hWnd;
    FirstDestructionWatch watch(login->m_trayIcon);
    const UINT_PTR driver = ::SetTimer(nullptr, 0, 200, &ChooseExitItem);
    login->PostMessage(UM_TRAY_NOTIFY, IDR_MAINFRAME, WM_RBUTTONDOWN);
    EXPECT_EQ(RunLoop(), 0);
    ::KillTimer(nullptr, driver);
    ASSERT_TRUE(watch.seen);
    EXPECT_FALSE(watch.iconShown);
    EXPECT_TRUE(watch.hotKeyFree);
    ExpectEverythingGone(companion);
}

TEST_F(ExitPathTest, ClosingTheGameWindowEndsTheApplication)
{
    HandOver(L"http://127.0.0.1:18417/ventmar-client/play?vantorclient=1");
    const HWND companion = Companion().m_hWnd;
    const HWND game = login->m_gameWindow->m_hWnd;
    FirstDestructionWatch watch(login->m_trayIcon);
    ::PostMessageW(game, WM_CLOSE, 0, 0);
    EXPECT_EQ(RunLoop(), 0);
    ASSERT_TRUE(watch.seen);
    EXPECT_FALSE(watch.iconShown);
    EXPECT_TRUE(watch.hotKeyFree);
    EXPECT_FALSE(::IsWindow(game));
    ExpectEverythingGone(companion);
}

// The session ends without the exit path: the tray icon must not stay behind in the shell, and
// nothing changes while the shutdown may still be cancelled.
TEST_F(LoginWindowTest, AnEndingSessionRemovesTheTrayIconOnceItEnds)
{
    EXPECT_EQ(login->SendMessage(WM_QUERYENDSESSION, 0, 0), TRUE);
    login->SendMessage(WM_ENDSESSION, FALSE, 0);
    EXPECT_TRUE(TrayIconShown(login->m_trayIcon)) << "the session goes on";
    login->SendMessage(WM_ENDSESSION, TRUE, 0);
    EXPECT_FALSE(TrayIconShown(login->m_trayIcon));
}

} // namespace
} // namespace logintest
