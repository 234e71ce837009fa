// The game window at the display's scale: its size, frame and caption drawn from the pictures
// for that scale, a title that fits its bar, the page's zoom, and a move to a monitor of another
// scale. Run at 100 %, 150 % and 200 %, each in a prefix of that scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "GameWindowFixture.h"
#include "edition/EditionProfile.h"
#include "edition/SkinImages.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"
#include "support/Screenshot.h"

namespace {

using namespace gametest;
using namespace testsupport;

constexpr UINT kOtherDpi = 120; // 125 %, a scale none of the runs has
constexpr UINT getDpiScaledSize = 0x02E4;

// The frame as the skin's pictures for `scale` measure.
FrameMeasures PictureFrame(DisplayScale scale)
{
    return FrameMeasures{HeightOf(*LoadPngResource(IDB_FRAME_CAPTION, scale)),
                         WidthOf(*LoadPngResource(IDB_FRAME_LEFT, scale)),
                         WidthOf(*LoadPngResource(IDB_FRAME_RIGHT, scale)),
                         HeightOf(*LoadPngResource(IDB_FRAME_BOTTOM, scale))};
}

SIZE SizeOf(const RECT& r) { return SIZE{r.right - r.left, r.bottom - r.top}; }

// The page's place in a window `window` big with `frame` around it.
RECT PageIn(SIZE window, const FrameMeasures& frame)
{
    return RECT{frame.leftWidth, frame.captionHeight, window.cx - frame.rightWidth, window.cy - frame.bottomHeight};
}

// The whole designed page is in view at `zoom`, and a page larger by more than a percent would not
// be, unless the zoom is the scale's own.
void ExpectWholePageInView(int zoom, const RECT& page, DisplayScale scale)
{
    const auto inView = [&](int z) {
        return kDefaultGamePageSize.width * z <= (page.right - page.left) * 100 &&
               kDefaultGamePageSize.height * z <= (page.bottom - page.top) * 100;
    };
    EXPECT_TRUE(inView(zoom)) << zoom << " % on a page of " << page;
    EXPECT_LE(zoom, scale.Px(100));
    if (zoom < scale.Px(100)) {
        EXPECT_FALSE(inView(zoom + 2)) << zoom << " % leaves room on a page of " << page;
    }
}

class GameScaleTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        ::SetCursorPos(0, ::GetSystemMetrics(SM_CYSCREEN) - 1); // no caption tip, no hover frame
        OpenGame();
    }
    bool ShowsNormalFrames() const
    {
        for (int b = 0; b < CaptionButtonCount; ++b) {
            if (ShownFrame(static_cast<CaptionButton>(b)) != 0) {
                return false;
            }
        }
        return true;
    }
    SIZE AskedSize(UINT dpi)
    {
        SIZE size{};
        EXPECT_TRUE(game->SendMessage(getDpiScaledSize, dpi, reinterpret_cast<LPARAM>(&size)));
        return size;
    }
    void ChangeScale(UINT dpi, const RECT& suggested)
    {
        game->SendMessage(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        PumpFor(100);
    }
};

TEST_F(GameScaleTest, TheWindowItsFrameAndItsPageFollowTheDisplayScaleAtTheSystemScale)
{
    const DisplayScale scale = SystemScale();
    ASSERT_EQ(game->Caption().Scale().dpi, scale.dpi);
    const FrameMeasures frame = PictureFrame(scale);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const SIZE page{std::min<LONG>(scale.Px(1260), work.right - work.left - frame.Width()),
                    std::min<LONG>(scale.Px(658), work.bottom - work.top - frame.Height())};
    const RECT r = WindowRect();
    EXPECT_EQ(SizeOf(r).cx, page.cx + frame.Width());
    EXPECT_EQ(SizeOf(r).cy, page.cy + frame.Height());
    EXPECT_EQ(PageRect(), PageIn(SizeOf(r), frame));
    EXPECT_EQ(game->Caption().CaptionRect(), (RECT{0, 0, SizeOf(r).cx, frame.captionHeight}));
    EXPECT_TRUE(ShowsNormalFrames()) << "the buttons' pictures for this scale, pixel for pixel";
    const RECT& settings = game->Caption().ButtonRect(CaptionSettings);
    const RECT& close = game->Caption().ButtonRect(CaptionClose);
    EXPECT_TRUE(settings.top > 0 && settings.bottom < frame.captionHeight && close.right < SizeOf(r).cx);
    ExpectWholePageInView(Browser().ShownZoom(), PageRect(), scale);
    if (page.cx == scale.Px(1260) && page.cy == scale.Px(658)) {
        EXPECT_EQ(Browser().ShownZoom(), scale.Px(100)) << "the page fills the window as at 100 %";
    }
    EXPECT_TRUE(SaveScreenshot(r, L"screens\\game-" + std::to_wstring(scale.Px(100)) + L".png"));
}

// A title whose font followed the system's scale in a box that did not was cut at the bottom.
TEST_F(GameScaleTest, TheCaptionTitleIsDrawnWholeInsideItsBarAtTheSystemScale)
{
    const RECT bar = game->Caption().CaptionRect();
    const RECT box = game->Caption().TitleRect();
    const auto captured = [&] {
        const POINT origin = OnScreen(POINT{0, 0});
        return ScreenPixels(RECT{origin.x, origin.y, origin.x + bar.right, origin.y + 2 * bar.bottom});
    };
    Browser().RaiseTitleChange(L"");
    ASSERT_TRUE(PumpUntil([&] { return game->GetWindowText().empty(); }));
    PumpFor(100);
    const ScreenPixels before = captured();
    Browser().RaiseTitleChange(L"Brinehold 盐沼 Gjpqy");
    ASSERT_TRUE(PumpUntil([&] { return game->GetWindowText() == L"Brinehold 盐沼 Gjpqy"; }));
    PumpFor(100);
    const ScreenPixels after = captured();

    RECT ink{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            if (before.At(x, y) != after.At(x, y)) {
                ink = RECT{std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                           std::max<LONG>(ink.bottom, y + 1)};
            }
        }
    }
    ASSERT_LT(ink.left, ink.right) << "no title drawn";
    EXPECT_TRUE(ink.top > box.top && ink.bottom < box.bottom) << "glyphs cut by their box " << box << ": " << ink;
    EXPECT_LE(ink.bottom, bar.bottom) << "drawn below the bar";
    EXPECT_GE(2 * (ink.bottom - ink.top), box.bottom - box.top) << "drawn too small for the bar: " << ink;
}

TEST_F(GameScaleTest, AMoveToAnotherScaleTakesTheSuggestedRectangleAndRedrawsEverythingAtTheSystemScale)
{
    const RECT opened = WindowRect();
    const LONG openedZoom = Browser().ShownZoom();
    const DisplayScale other{kOtherDpi};
    const FrameMeasures frame = PictureFrame(other);

    const SIZE asked = AskedSize(kOtherDpi);
    const RECT suggested{20, 10, 20 + asked.cx, 10 + asked.cy};
    ChangeScale(kOtherDpi, suggested);
    EXPECT_EQ(WindowRect(), suggested);
    EXPECT_EQ(game->Caption().Scale().dpi, other.dpi);
    EXPECT_EQ(PageRect(), PageIn(asked, frame));
    EXPECT_EQ(game->Caption().CaptionRect().bottom, frame.captionHeight);
    EXPECT_TRUE(PumpUntil([&] { return ShowsNormalFrames(); })) << "the buttons' pictures for 125 % on the screen";
    EXPECT_EQ(Browser().ShownZoom(), other.Px(100)) << "the window asked for is the page at 125 %";
    LOGFONTW tip{};
    ::GetObjectW(reinterpret_cast<HFONT>(game->ToolTip().SendMessage(WM_GETFONT)), sizeof(tip), &tip);
    NONCLIENTMETRICSW system{};
    system.cbSize = sizeof(system);
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(system), &system, 0);
    EXPECT_EQ(tip.lfHeight, ::MulDiv(system.lfStatusFont.lfHeight, kOtherDpi, SystemScale().dpi)) << "the tips' font";

    // A rectangle smaller than the one asked for is taken as it is, with all of the page in view.
    const RECT smaller{20, 10, 20 + asked.cx - 100, 10 + asked.cy - 100};
    ChangeScale(kOtherDpi, smaller);
    EXPECT_EQ(WindowRect(), smaller);
    EXPECT_EQ(PageRect(), PageIn(SizeOf(smaller), frame));
    EXPECT_LT(Browser().ShownZoom(), other.Px(100));
    ExpectWholePageInView(Browser().ShownZoom(), PageRect(), other);

    // Only the system's scales count.
    ChangeScale(0, opened);
    EXPECT_EQ(WindowRect(), smaller);
    EXPECT_EQ(game->Caption().Scale().dpi, other.dpi);

    // Back where it opened, it is the window it was.
    const SIZE back = AskedSize(SystemScale().dpi);
    ChangeScale(SystemScale().dpi, RECT{opened.left, opened.top, opened.left + back.cx, opened.top + back.cy});
    EXPECT_EQ(WindowRect(), opened);
    EXPECT_EQ(Browser().ShownZoom(), openedZoom);
    EXPECT_TRUE(PumpUntil([&] { return ShowsNormalFrames(); }));
}

} // namespace
