// The login window while the login page's server cannot be reached.
#include <gtest/gtest.h>

#include "LoginWindowFixture.h"
#include "browser/LoginHtmlCtrl.h"
#include "support/MessagePump.h"
#include "support/Screenshot.h"

namespace logintest {
namespace {

TEST_F(LoginWindowTest, TheOfflineViewTakesThePageAreaRevealedAsAPageIsAndTriesOnlyInView)
{
    LoginPage().RaiseNavigateError(clientUrl, static_cast<LONG>(0x800C0008));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 3000));
    EXPECT_TRUE(login->LoginBrowser().OfflineView().IsWindowVisible());
    testsupport::PumpFor(300); // the companion reaches the screen a moment after it is shown
    RECT window{};
    login->GetWindowRect(&window);
    EXPECT_TRUE(testsupport::SaveScreenshot(window, L"screens\\offline-login-default.png"));

    login->SendMessage(UM_TOGGLE_VISIBLE);
    clock.Advance(600000);
    EXPECT_EQ(LoginPage().navigations.size(), 1u) << "a try while the login window is hidden";
    login->SendMessage(UM_TOGGLE_VISIBLE);
    clock.Advance(0);
    EXPECT_EQ(LoginPage().navigations.size(), 2u);
}

} // namespace
} // namespace logintest
