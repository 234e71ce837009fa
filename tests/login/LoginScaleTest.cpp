// The login window at the display scale of its monitor: its size, the signs, glyphs and label
// where the pictures drawn for the scale put them and drawn exactly over their own windows (where
// a click lands), the page's place and zoom; at the system's scale and after a scale change.
#include <gtest/gtest.h>

#include <string>

#include "LoginWindowFixture.h"
#include "browser/LoginHtmlCtrl.h"
#include "edition/EditionProfile.h"
#include "resource.h"
#include "support/BitmapPixels.h"
#include "support/DpiChange.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"
#include "support/ScreenPixels.h"
#include "support/Screenshot.h"

namespace logintest {
namespace {

using testsupport::PumpUntil;

// The 100 % places in window coordinates: signs and glyphs, label, page.
constexpr POINT buttonsAt100[] = {{40, 96}, {160, 96}, {490, 96}, {610, 96}, {760, 80}, {760, 100}};
constexpr POINT labelAt100{300, 350};
constexpr RECT pageAt100{53, 164, 726, 577};

RECT PictureAt(POINT origin, Gdiplus::Bitmap& picture)
{
    return RECT{origin.x, origin.y, origin.x + WidthOf(picture), origin.y + HeightOf(picture)};
}

// Every opaque pixel of `picture` shows at its place in `rect` of the surface.
void ExpectDrawnAt(const testsupport::Snapshot& surface, Gdiplus::Bitmap& picture, const RECT& rect)
{
    const testsupport::ArgbPixels pixels = testsupport::ReadPixels(picture);
    ASSERT_TRUE(rect.right <= surface.width && rect.bottom <= surface.height) << "drawn outside the surface";
    int misplaced = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t p = pixels.At(x, y);
            misplaced += p >> 24 == 0xFF && surface.At(rect.left + x, rect.top + y) != p ? 1 : 0;
        }
    }
    EXPECT_EQ(misplaced, 0);
}

void ExpectLaidOutAt(TestLoginDlg& login, DisplayScale scale)
{
    const SkinImage background = LoadPngResource(IDB_LOGIN_BACKGROUND, scale);
    const RECT window = WindowRectOf(login.m_hWnd);
    EXPECT_EQ(window.right - window.left, WidthOf(*background));
    EXPECT_EQ(window.bottom - window.top, HeightOf(*background) + scale.Px(50));
    EXPECT_EQ(login.whole.width, window.right - window.left);
    EXPECT_EQ(WindowRectOf(login.Companion().m_hWnd), window);
    for (size_t i = 0; i < std::size(buttonsAt100); ++i) {
        SCOPED_TRACE(testing::Message() << "button " << i);
        const StateImages sign = LoadButtonImages(static_cast<WORD>(g_profile.loginButtonImageIds[i]), scale);
        const RECT rect = PictureAt(scale.Px(buttonsAt100[i]), *sign[StateNormal]);
        EXPECT_EQ(RectInParent(login.m_loginButtons[i], login), rect);
        ExpectDrawnAt(login.whole, *sign[StateNormal], rect);
    }
    const SkinImage frame = LoadPngResource(
        static_cast<WORD>(g_profile.loadingFrameImageIds[login.m_loadingFrameIndex]), scale);
    EXPECT_EQ(RectInParent(login.m_loadingLabel, login), PictureAt(scale.Px(labelAt100), *frame));
    EXPECT_EQ(RectInParent(login.LoginBrowser(), login.Companion()), scale.Px(pageAt100));
}

TEST_F(LoginWindowTest, LaysEverythingOutWhereItsPicturesPutItAtTheSystemScale)
{
    const DisplayScale scale = SystemScale();
    const RECT r = WindowRectOf(login->m_hWnd);
    ASSERT_TRUE(PumpUntil(
        [&] { return testsupport::ScreenPixel({(r.left + r.right) / 2, (r.top + r.bottom) / 2}) != RGB(0, 0, 0); },
        3000));
    ExpectLaidOutAt(*login, scale);
    EXPECT_EQ(LoginPage().zooms, scale.IsBase() ? std::vector<LONG>{} : std::vector<LONG>{scale.Px(100)});
    EXPECT_TRUE(testsupport::SaveScreenshot(r, L"screens\\login-" + std::to_wstring(scale.Px(100)) + L".png"));
}

TEST_F(LoginWindowTest, AScaleChangeLaysEverythingOutAnewAtTheSystemScale)
{
    const DisplayScale other = testsupport::OtherThanTheSystemScale();
    testsupport::SendDpiChange(login->m_hWnd, other, RECT{30, 20, 30 + other.Px(867), 20 + other.Px(606)});
    const RECT window = WindowRectOf(login->m_hWnd);
    EXPECT_EQ(window.left, 30);
    EXPECT_EQ(window.top, 20);
    ExpectLaidOutAt(*login, other);
    EXPECT_EQ(LoginPage().zooms.back(), other.Px(100));
    // The label goes on at its new size, presented alone.
    const unsigned frame = login->m_loadingFrameIndex;
    ASSERT_TRUE(PumpUntil([&] { return login->m_loadingFrameIndex != frame; }, 1000));
    EXPECT_EQ(login->presented.back().area, RectInParent(login->m_loadingLabel, *login));
}

} // namespace
} // namespace logintest
