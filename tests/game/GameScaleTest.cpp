// The game window at the display's scale, run at 100 %, 150 % and 200 %: frame and buttons from the
// pictures for the scale, the title whole inside its bar, the page's zoom, a move to another scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "GameWindowFixture.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"
#include "support/Screenshot.h"

namespace {

using namespace gametest;
using namespace testsupport;

SIZE SizeOf(const RECT& r) { return SIZE{r.right - r.left, r.bottom - r.top}; }

// The page's place in a window `size` big, inside the frame that the pictures for `scale` measure.
RECT PageIn(SIZE size, DisplayScale scale)
{
    const auto width = [&](WORD id) { return WidthOf(*LoadPngResource(id, scale)); };
    return RECT{width(IDB_FRAME_LEFT), HeightOf(*LoadPngResource(IDB_FRAME_CAPTION, scale)),
                size.cx - width(IDB_FRAME_RIGHT), size.cy - HeightOf(*LoadPngResource(IDB_FRAME_BOTTOM, scale))};
}

class GameScaleTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        ::SetCursorPos(0, ::GetSystemMetrics(SM_CYSCREEN) - 1); // no tip, no hover frame
        OpenGame();
    }
    // All of the designed page is in view, at the scale's own zoom whenever the page has room, else
    // at about the largest that shows it whole.
    void ExpectWholePage(DisplayScale scale)
    {
        const LONG zoom = Browser().ShownZoom();
        const SIZE page = SizeOf(PageRect());
        const auto inView = [&](LONG z) { return 1260 * z <= page.cx * 100 && 658 * z <= page.cy * 100; };
        EXPECT_TRUE(inView(zoom) && (zoom == scale.Px(100) || !inView(zoom + 2))) << zoom << " %";
        EXPECT_EQ(zoom == scale.Px(100), page.cx >= scale.Px(1260) && page.cy >= scale.Px(658)) << zoom << " %";
    }
    // Sends WM_GETDPISCALEDSIZE for `dpi`, then WM_DPICHANGED with the size it gave at `at`, less `less`.
    RECT ChangeScale(UINT dpi, POINT at, LONG less = 0)
    {
        SIZE size{};
        game->SendMessage(0x02E4, dpi, reinterpret_cast<LPARAM>(&size));
        const RECT suggested{at.x, at.y, at.x + size.cx - less, at.y + size.cy - less};
        game->SendMessage(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        PumpFor(100);
        return suggested;
    }
};

TEST_F(GameScaleTest, TheWindowIsDrawnForTheDisplayScaleWithItsTitleWholeInsideTheBarAtTheSystemScale)
{
    const DisplayScale scale = SystemScale();
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const SIZE window = SizeOf(WindowRect());
    const RECT page = PageIn(window, scale);
    const SIZE frame{window.cx - SizeOf(page).cx, window.cy - SizeOf(page).cy};
    EXPECT_EQ(SizeOf(page).cx, std::min<LONG>(scale.Px(1260), SizeOf(work).cx - frame.cx));
    EXPECT_EQ(SizeOf(page).cy, std::min<LONG>(scale.Px(658), SizeOf(work).cy - frame.cy));
    EXPECT_EQ(PageRect(), page);
    EXPECT_EQ(game->Caption().CaptionRect(), (RECT{0, 0, window.cx, page.top}));
    EXPECT_TRUE(AllButtonsShow(0)) << "the buttons' pictures for this scale, pixel for pixel";
    ExpectWholePage(scale);
    EXPECT_TRUE(SaveScreenshot(WindowRect(), L"screens\\game-" + std::to_wstring(scale.Px(100)) + L".png"));

    // A font that followed the system's scale in a box that did not was cut at the bottom.
    const auto titled = [&](const std::wstring& title) {
        Browser().RaiseTitleChange(title);
        EXPECT_TRUE(PumpUntil([&] { return game->GetWindowText() == title; }));
        PumpFor(100);
        const RECT r = WindowRect();
        return ScreenPixels(RECT{r.left, r.top, r.right, r.top + 2 * page.top});
    };
    const ScreenPixels before = titled(L"");
    const ScreenPixels after = titled(L"Brinehold 盐沼 Gjpqy");
    RECT ink{LONG_MAX, LONG_MAX, 0, 0};
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            if (before.At(x, y) != after.At(x, y)) {
                ink = RECT{std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1), y + 1};
            }
        }
    }
    const RECT box = game->Caption().TitleRect();
    EXPECT_TRUE(ink.top > box.top && ink.bottom < box.bottom && ink.bottom <= page.top) << ink << " in " << box;
    EXPECT_GE(2 * (ink.bottom - ink.top), box.bottom - box.top) << "too small for the bar: " << ink;
}

TEST_F(GameScaleTest, AMoveToAnotherScaleTakesTheSuggestedRectangleAndRedrawsEverythingAtTheSystemScale)
{
    const RECT opened = WindowRect();
    const LONG openedZoom = Browser().ShownZoom();
    const DisplayScale other{120}; // 125 %, which no run has
    const RECT suggested = ChangeScale(other.dpi, POINT{20, 10});
    EXPECT_EQ(WindowRect(), suggested);
    EXPECT_EQ(PageRect(), PageIn(SizeOf(suggested), other));
    EXPECT_EQ(game->Caption().CaptionRect().bottom, PageRect().top);
    EXPECT_TRUE(PumpUntil([&] { return AllButtonsShow(0); })) << "the buttons' pictures for 125 %";
    EXPECT_EQ(Browser().ShownZoom(), other.Px(100)) << "the size asked for is the page at 125 %";
    LOGFONTW tip{};
    ::GetObjectW(reinterpret_cast<HFONT>(game->ToolTip().SendMessage(WM_GETFONT)), sizeof(tip), &tip);
    NONCLIENTMETRICSW system{sizeof(system)};
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(system), &system, 0);
    EXPECT_EQ(tip.lfHeight, ::MulDiv(system.lfStatusFont.lfHeight, other.dpi, SystemScale().dpi)) << "the tips' font";

    // Less than asked for is taken as it is, the whole page still in view; no scale is no change.
    const RECT smaller = ChangeScale(other.dpi, POINT{20, 10}, 100);
    ChangeScale(0, POINT{0, 0});
    EXPECT_EQ(WindowRect(), smaller);
    EXPECT_EQ(PageRect(), PageIn(SizeOf(smaller), other));
    ExpectWholePage(other);

    ChangeScale(SystemScale().dpi, POINT{opened.left, opened.top});
    EXPECT_EQ(WindowRect(), opened);
    EXPECT_EQ(Browser().ShownZoom(), openedZoom);
    EXPECT_TRUE(PumpUntil([&] { return AllButtonsShow(0); }));
}

} // namespace
