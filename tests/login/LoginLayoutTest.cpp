// Where the login window puts its controls with the default profile, the order it draws them
// in, its icons, and what it shows on screen.
#include <gtest/gtest.h>

#include "LoginWindowFixture.h"
#include "edition/EditionProfile.h"
#include "browser/LoginHtmlCtrl.h"
#include "framework/GdiObject.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/ScreenPixels.h"
#include "support/Screenshot.h"

namespace logintest {
namespace {

// Each point is a button's top-left corner in the login window's client area, listed in
// m_loginButtons order. Only the corners are checked here; the buttons' sizes come from their
// pictures and are checked in the next test.
TEST_F(LoginWindowTest, PlacesItsControlsForTheDefaultProfile)
{
    const POINT buttons[] = {{40, 96}, {160, 96}, {490, 96}, {610, 96}, {760, 80}, {760, 100}};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        const RECT r = RectInParent(login->m_loginButtons[i], *login);
        EXPECT_EQ(r.left, buttons[i].x) << "button " << i;
        EXPECT_EQ(r.top, buttons[i].y) << "button " << i;
    }
    const RECT label = RectInParent(login->m_loadingLabel, *login);
    EXPECT_EQ(label.left, 300);
    EXPECT_EQ(label.top, 350);

    // The page is looked up by its dialog ID in the companion, not in the login window, and it
    // must be the very object LoginBrowser returns. Its rectangle is taken in the companion's
    // client area, so 53 + 673 puts its right edge at 726.
    CWnd* browser = Companion().GetDlgItem(IDC_LOGIN_BROWSER);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser, &login->LoginBrowser());
    const RECT page = RectInParent(*browser, Companion());
    EXPECT_EQ(page.left, 53);
    EXPECT_EQ(page.top, 164);
    EXPECT_EQ(page.right - page.left, 673);
    EXPECT_EQ(page.bottom - page.top, 413);
}

TEST_F(LoginWindowTest, ButtonsKeepTheSizeOfTheirFirstStateAndTheLabelThatOfItsFrame)
{
    for (size_t i = 0; i < login->m_loginButtons.size(); ++i) {
        // Three state frames stacked in each picture.
        const SkinImage picture = LoadPngResource(static_cast<WORD>(g_profile.loginButtonImageIds[i]));
        RECT r{};
        login->m_loginButtons[i].GetWindowRect(&r);
        EXPECT_EQ(r.right - r.left, static_cast<LONG>(picture->GetWidth())) << "button " << i;
        // The height is a third of the picture's height, using integer division, so a
        // 90-pixel-tall picture gives a 30-pixel-tall button.
        EXPECT_EQ(r.bottom - r.top, static_cast<LONG>(picture->GetHeight() / 3)) << "button " << i;
    }
    RECT label{};
    login->m_loadingLabel.GetWindowRect(&label);
    // The label is measured against frame 0 whichever frame m_loadingFrameIndex holds at the
    // moment.
    EXPECT_EQ(label.right - label.left, static_cast<LONG>(login->m_loadingFrames[0]->GetWidth()));
    EXPECT_EQ(label.bottom - label.top, static_cast<LONG>(login->m_loadingFrames[0]->GetHeight()));
}

TEST_F(LoginWindowTest, DrawsTheButtonsInProfileOrderAndThenTheLabel)
{
    // The render list is compared by pointer, so it must hold exactly these members: the buttons
    // first, in m_loginButtons order, then the label last, and nothing else.
    std::vector<CTranslucentWnd*> expected;
    for (CTranslucentButton& button : login->m_loginButtons) {
        expected.push_back(&button);
    }
    expected.push_back(&login->m_loadingLabel);
    EXPECT_EQ(login->RenderList(), expected);
}

TEST_F(LoginWindowTest, CarriesTheApplicationIconEverywhere)
{
    ASSERT_NE(login->m_appIcon, nullptr);
    // Both WM_GETICON and WM_QUERYDRAGICON return the icon handle as their result, so the handle
    // is cast to LRESULT for the comparison. Big, small and drag icons must all be this one
    // handle.
    const auto icon = reinterpret_cast<LRESULT>(login->m_appIcon);
    EXPECT_EQ(login->SendMessage(WM_GETICON, ICON_BIG), icon);
    EXPECT_EQ(login->SendMessage(WM_GETICON, ICON_SMALL), icon);
    EXPECT_EQ(login->SendMessage(WM_QUERYDRAGICON), icon);
    EXPECT_EQ(login->m_trayIcon.Record().hIcon, login->m_appIcon);
}

TEST_F(LoginWindowTest, IsShownCentredWithTheLoginPageStillHidden)
{
    RECT r{};
    login->GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, 867);
    EXPECT_EQ(r.bottom - r.top, 606);
    EXPECT_TRUE(login->IsWindowVisible());
    EXPECT_FALSE(Companion().IsWindowVisible());
    // The picture reaches the X server a moment after the window is shown.
    const auto onScreen = [&] {
        // A centre pixel that is anything but black is taken as the sign that the window's picture
        // has arrived. PumpUntil keeps messages flowing while it waits, for up to 3000 ms.
        return testsupport::ScreenPixel({(r.left + r.right) / 2, (r.top + r.bottom) / 2}) != RGB(0, 0, 0);
    };
    EXPECT_TRUE(testsupport::PumpUntil(onScreen, 3000));
    EXPECT_TRUE(testsupport::SaveScreenshot(r, L"screens\\login-window.png"));
}

} // namespace
} // namespace logintest
