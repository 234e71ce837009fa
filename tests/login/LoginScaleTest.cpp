// The login window at the display scale of its monitor: its size, the signs, glyphs and label
// where the pictures drawn for the scale put them (their windows, where clicks land, sized to
// those pictures), the page's place and zoom; at the system's scale and after a scale change.
#include <gtest/gtest.h>

#include <string>

#include "LoginWindowFixture.h"
#include "browser/LoginHtmlCtrl.h"
#include "edition/EditionProfile.h"
#include "resource.h"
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

void ExpectLaidOutAt(TestLoginDlg& login, DisplayScale scale)
{
    const SkinImage background = LoadPngResource(IDB_LOGIN_BACKGROUND, scale);
    const RECT window = WindowRectOf(login.m_hWnd);
    EXPECT_EQ(window.right - window.left, WidthOf(*background));
    EXPECT_EQ(window.bottom - window.top, HeightOf(*background) + scale.Px(50));
    EXPECT_EQ(WindowRectOf(login.Companion().m_hWnd), window);
    for (size_t i = 0; i < std::size(buttonsAt100); ++i) {
        const StateImages sign = LoadButtonImages(static_cast<WORD>(g_profile.loginButtonImageIds[i]), scale);
        EXPECT_EQ(RectInParent(login.m_loginButtons[i], login), PictureAt(scale.Px(buttonsAt100[i]), *sign[0]))
            << "button " << i;
    }
    const SkinImage frame =
        LoadPngResource(static_cast<WORD>(g_profile.loadingFrameImageIds[login.m_loadingFrameIndex]), scale);
    EXPECT_EQ(RectInParent(login.m_loadingLabel, login), PictureAt(scale.Px(labelAt100), *frame));
    EXPECT_EQ(RectInParent(login.LoginBrowser(), login.Companion()), scale.Px(pageAt100));
}

TEST_F(LoginWindowTest, LaysEverythingOutWhereItsPicturesPutItAtTheSystemScale)
{
    const DisplayScale scale = SystemScale();
    ExpectLaidOutAt(*login, scale);
    EXPECT_EQ(LoginPage().zooms, scale.IsBase() ? std::vector<LONG>{} : std::vector<LONG>{scale.Px(100)});
    const RECT r = WindowRectOf(login->m_hWnd);
    ASSERT_TRUE(PumpUntil(
        [&] { return testsupport::ScreenPixel({(r.left + r.right) / 2, (r.top + r.bottom) / 2}) != RGB(0, 0, 0); },
        3000));
    EXPECT_TRUE(testsupport::SaveScreenshot(r, L"screens\\login-" + std::to_wstring(scale.Px(100)) + L".png"));
}

// At a scale where it would not fit its monitor's work area, the window is drawn at the largest
// that fits: larger, the bottom of the page would be off the screen.
TEST_F(LoginWindowTest, AScaleChangeLaysEverythingOutAnewAtTheSystemScale)
{
    const DisplayScale other = testsupport::OtherThanTheSystemScale();
    testsupport::SendDpiChange(login->m_hWnd, other, RECT{30, 20, 30 + other.Px(867), 20 + other.Px(606)});
    const RECT window = WindowRectOf(login->m_hWnd);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const DisplayScale drawn = login->Scale();
    const bool fitsAtOther = other.Px(867) <= work.right - work.left && other.Px(606) <= work.bottom - work.top;
    EXPECT_EQ(drawn == other, fitsAtOther) << other.dpi << " dpi asked, " << drawn.dpi << " drawn";
    EXPECT_LE(drawn.dpi, other.dpi);
    EXPECT_TRUE(window.top >= work.top && window.bottom <= work.bottom) << "the page runs off the screen";
    EXPECT_EQ(window.left, 30) << "the suggested place, moved only as far as the work area needs";
    ExpectLaidOutAt(*login, drawn);
    EXPECT_EQ(login->presented.back().area, (RECT{0, 0, window.right - window.left, window.bottom - window.top}));
    EXPECT_EQ(LoginPage().zooms.back(), drawn.Px(100));
    // The label goes on at its new size, presented alone.
    const unsigned frame = login->m_loadingFrameIndex;
    ASSERT_TRUE(PumpUntil([&] { return login->m_loadingFrameIndex != frame; }, 1000));
    EXPECT_EQ(login->presented.back().area, RectInParent(login->m_loadingLabel, *login));
}

} // namespace
} // namespace logintest
