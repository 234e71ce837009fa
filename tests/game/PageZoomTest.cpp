// The game window fitted to the work area at each display scale, and the page's zoom: the scale's
// own while the window fits, less when it had to be fitted, so that the whole page stays in view.
#include <gtest/gtest.h>

#include "DefaultFrame.h"
#include "game/FitSizeToWorkArea.h"
#include "game/PageZoom.h"

namespace {

TEST(PageZoom, TheScalesZoomWhileTheWindowFitsAndTheWholePageWhenItWasFitted)
{
    const struct {
        UINT dpi;
        RECT workArea;
        Size2 page; // fitted
        int zoom;
    } cases[] = {
        {96, {0, 0, 1270, 687}, {1260, 658}, 100},    // the window fits exactly: as before
        {96, {0, 0, 1024, 728}, {1014, 658}, 80},     // a small screen: 1014 / 1260 of the width
        {96, {0, 0, 1280, 680}, {1260, 651}, 98},     // the height decides
        {96, {0, 0, 1269, 686}, {1259, 657}, 99},     // a pixel short: rounded down, never cut
        {144, {0, 0, 1920, 1080}, {1890, 987}, 150},  // 150 % on a 1080p screen fits
        {192, {0, 0, 1920, 1080}, {1900, 1022}, 150}, // 200 % does not
        {120, {0, 0, 1366, 728}, {1354, 692}, 105},   // a 125 % laptop
        {96, {0, 0, 40, 40}, {30, 11}, kLowestPageZoom}, // hardly any page: the control's lowest
    };
    for (const auto& c : cases) {
        const DisplayScale scale{c.dpi};
        const FrameMeasures frame{scale.Px(kFrame.captionHeight), scale.Px(kFrame.leftWidth),
                                  scale.Px(kFrame.rightWidth), scale.Px(kFrame.bottomHeight)};
        Size2 page{};
        FitSizeToWorkArea(page, c.workArea, frame, DesignedPage(scale));
        EXPECT_EQ(page.width, c.page.width) << c.dpi << " dpi, " << c.workArea.right << " x " << c.workArea.bottom;
        EXPECT_EQ(page.height, c.page.height) << c.dpi << " dpi, " << c.workArea.right << " x " << c.workArea.bottom;
        EXPECT_EQ(PageZoom(scale, page, DesignedPage(scale)), c.zoom) << c.dpi << " dpi, " << c.workArea.right;
    }
}

} // namespace
