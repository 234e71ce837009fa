// The login window while the login page's server cannot be reached: the offline view in the page
// area, revealed as a page is, and tried again only while the login window is in view.
#include <gtest/gtest.h>

#include "LoginWindowFixture.h"
#include "browser/LoginHtmlCtrl.h"
#include "support/ManualRetryTimer.h"
#include "support/MessagePump.h"
#include "support/Screenshot.h"

namespace logintest {
namespace {

const LONG closedPort = static_cast<LONG>(0x800C0008);

class LoginOfflineTest : public LoginWindowTest {
protected:
    void SetUp() override
    {
        LoginWindowTest::SetUp();
        login->LoginBrowser().SetRetryTimer(clock.Timer());
    }
    size_t Tries() { return LoginPage().navigations.size(); }

    testsupport::ManualClock clock; // the base's TearDown destroys the browser before it goes
};

TEST_F(LoginOfflineTest, TheViewTakesThePageAreaAndIsRevealedAsAPageIs)
{
    LoginPage().RaiseNavigateError(clientUrl, closedPort);
    testsupport::PumpFor(300);
    EXPECT_FALSE(Companion().IsWindowVisible()) << "revealed before the page's second";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 3000));
    COfflineView& view = login->LoginBrowser().OfflineView();
    EXPECT_TRUE(view.IsWindowVisible());
    RECT page{};
    RECT shown{};
    login->LoginBrowser().GetWindowRect(&page);
    view.GetWindowRect(&shown);
    EXPECT_TRUE(::EqualRect(&page, &shown));
    testsupport::PumpFor(300); // the companion reaches the screen a moment after it is shown
    RECT window{};
    login->GetWindowRect(&window);
    EXPECT_TRUE(testsupport::SaveScreenshot(window, L"screens\\offline-login-default.png"));
}

TEST_F(LoginOfflineTest, NoTriesWhileTheLoginWindowIsHidden)
{
    LoginPage().RaiseNavigateError(clientUrl, closedPort);
    const size_t before = Tries();
    login->SendMessage(UM_TOGGLE_VISIBLE);
    ASSERT_FALSE(login->IsWindowVisible());
    clock.Advance(600000);
    EXPECT_EQ(Tries(), before);
    login->SendMessage(UM_TOGGLE_VISIBLE);
    clock.Advance(0);
    ASSERT_EQ(Tries(), before + 1);
    EXPECT_EQ(LoginPage().navigations.back().url, clientUrl);
    EXPECT_FALSE(login->m_gameOpened) << "a try hands nothing over";
}

} // namespace
} // namespace logintest
