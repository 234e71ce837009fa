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

class LoginOfflineTest : public LoginWindowTest {
protected:
    void SetUp() override
    {
        LoginWindowTest::SetUp();
        login->LoginBrowser().SetRetryTimer(clock.Timer());
        LoginPage().RaiseNavigateError(clientUrl, static_cast<LONG>(0x800C0008));
    }

    testsupport::ManualClock clock; // the base's TearDown destroys the browser before it goes
};

TEST_F(LoginOfflineTest, TheViewTakesThePageAreaRevealedAsAPageIsAndTriesOnlyInView)
{
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 3000));
    RECT page{};
    RECT view{};
    login->LoginBrowser().GetWindowRect(&page);
    login->LoginBrowser().OfflineView().GetWindowRect(&view);
    EXPECT_TRUE(::EqualRect(&page, &view));
    EXPECT_TRUE(login->LoginBrowser().OfflineView().IsWindowVisible());
    testsupport::PumpFor(300); // the companion reaches the screen a moment after it is shown
    login->GetWindowRect(&page);
    EXPECT_TRUE(testsupport::SaveScreenshot(page, L"screens\\offline-login-default.png"));

    login->SendMessage(UM_TOGGLE_VISIBLE);
    clock.Advance(600000);
    EXPECT_EQ(LoginPage().navigations.size(), 1u) << "a try while the login window is hidden";
    login->SendMessage(UM_TOGGLE_VISIBLE);
    clock.Advance(0);
    EXPECT_EQ(LoginPage().navigations.size(), 2u);
}

} // namespace
} // namespace logintest
