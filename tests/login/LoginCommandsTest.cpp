// The login window's buttons and keys: link signs open their addresses in the default browser,
// the minimize glyph minimizes, and nothing but the exit path closes the window.
#include <gtest/gtest.h>

#include "DefaultBrowserRecorder.h"
#include "LoginWindowFixture.h"
#include "resource.h"
#include "support/MessagePump.h"

namespace logintest {
namespace {

using testsupport::PumpUntil;

TEST_F(LoginWindowTest, EachSignOpensItsAddressInTheDefaultBrowser)
{
    struct Case {
        size_t button;
        const wchar_t* address;
    };
    const Case cases[] = {{0, homeUrl}, {1, paymentUrl}, {2, forumUrl}, {3, supportUrl}};
    for (const Case& c : cases) {
        DefaultBrowserRecorder browser;
        ASSERT_TRUE(browser.Ready());
        Click(login->m_loginButtons[c.button]);
        ASSERT_TRUE(PumpUntil([&] { return !browser.Opened().empty(); }, 10000)) << "button " << c.button;
        EXPECT_EQ(browser.Opened(), std::vector<std::wstring>{c.address}) << "button " << c.button;
        EXPECT_TRUE(login->IsWindowVisible());
    }
}

TEST_F(LoginWindowTest, ASignWithoutAnAddressOpensNothing)
{
    DefaultBrowserRecorder browser;
    ASSERT_TRUE(browser.Ready());
    login->m_homeUrl.clear();
    Click(login->m_loginButtons[0]);
    Click(login->m_loginButtons[3]);
    // A browser started for the empty sign would have started first; the support page is the
    // first and, a moment later, still the only address.
    ASSERT_TRUE(PumpUntil([&] { return !browser.Opened().empty(); }, 10000));
    testsupport::PumpFor(300);
    EXPECT_EQ(browser.Opened(), std::vector<std::wstring>{supportUrl});
}

TEST_F(LoginWindowTest, TheMinimizeGlyphMinimizesTheLoginWindow)
{
    Click(login->m_loginButtons[5]);
    EXPECT_TRUE(PumpUntil([&] { return login->IsIconic() != FALSE; }));
}

bool QuitRequested()
{
    MSG msg;
    return ::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

TEST_F(LoginWindowTest, EscapeEnterAndACloseRequestLeaveTheWindowOpen)
{
    login->PostMessage(UM_PAGE_READY);
    ASSERT_TRUE(PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 3000));
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
    };
    const Case cases[] = {
        {"Escape", WM_KEYDOWN, VK_ESCAPE},
        {"Enter", WM_KEYDOWN, VK_RETURN},
        {"system close", WM_SYSCOMMAND, SC_CLOSE},
        {"close", WM_CLOSE, 0},
    };
    // The key's command and the close request are sent on while the posted message is handled.
    const auto queueDrained = [] { return true; };
    for (const Case& c : cases) {
        login->PostMessage(c.message, c.wParam);
        PumpUntil(queueDrained);
        EXPECT_TRUE(::IsWindow(login->m_hWnd)) << c.name;
        EXPECT_TRUE(login->IsWindowVisible()) << c.name;
        EXPECT_TRUE(Companion().IsWindowVisible()) << c.name;
        EXPECT_FALSE(QuitRequested()) << c.name;
    }
}

} // namespace
} // namespace logintest
