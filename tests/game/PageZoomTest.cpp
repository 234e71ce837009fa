// The game window fitted to the work area at each display scale, and the page's zoom: the scale's
// own while the window fits, less when it had to be fitted, so the whole page stays in view.
#include <gtest/gtest.h>

#include "DefaultFrame.h"
#include "game/FitSizeToWorkArea.h"
#include "game/PageZoom.h"

namespace {

// The default skin's frame at a scale, as its pictures measure there.
FrameMeasures FrameAt(DisplayScale scale)
{
    return FrameMeasures{scale.Px(kFrame.captionHeight), scale.Px(kFrame.leftWidth), scale.Px(kFrame.rightWidth),
                         scale.Px(kFrame.bottomHeight)};
}

TEST(PageZoom, TheScalesZoomWhileTheWindowFitsAndTheWholePageWhenItWasFitted)
{
    const struct {
        UINT dpi;
        RECT workArea;
        Size2 page; // fitted
        int zoom;
    } cases[] = {
        {96, {0, 0, 1920, 1080}, {1260, 658}, 100},  // room to spare: as before
        {96, {0, 0, 1270, 687}, {1260, 658}, 100},   // exactly the window
        {96, {0, 0, 1024, 728}, {1014, 658}, 80},    // a small screen: 1014 / 1260 of the width
        {96, {0, 0, 1280, 680}, {1260, 651}, 98},    // the height decides
        {96, {0, 0, 1269, 686}, {1259, 657}, 99},    // a pixel short: rounded down, never cut
        {144, {0, 0, 1920, 1080}, {1890, 987}, 150}, // 150 % on a 1080p screen fits
        {192, {0, 0, 1920, 1080}, {1900, 1022}, 150}, // 200 % does not: the width decides
        {192, {0, 0, 2560, 1400}, {2520, 1316}, 200},
        {120, {0, 0, 1366, 728}, {1354, 692}, 105},  // a 125 % laptop
        {96, {0, 0, 40, 40}, {30, 11}, kLowestPageZoom}, // hardly any page: the control's lowest
    };
    for (const auto& c : cases) {
        const DisplayScale scale{c.dpi};
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, work area " << c.workArea.right << " x " << c.workArea.bottom);
        Size2 page{};
        FitSizeToWorkArea(page, c.workArea, FrameAt(scale), DesignedPage(scale));
        EXPECT_EQ(page.width, c.page.width);
        EXPECT_EQ(page.height, c.page.height);
        const int zoom = PageZoom(scale, page, DesignedPage(scale));
        EXPECT_EQ(zoom, c.zoom);
        if (zoom > kLowestPageZoom) { // the page at that zoom is all in view
            EXPECT_LE(kDefaultGamePageSize.width * zoom, page.width * 100);
            EXPECT_LE(kDefaultGamePageSize.height * zoom, page.height * 100);
        }
    }
}

} // namespace
