// The page size follows the work area down and returns to its default when there is room again.
#include <gtest/gtest.h>

#include "DefaultFrame.h"
#include "game/CaptionGeometry.h"
#include "game/FitSizeToWorkArea.h"
#include "game/PageZoom.h"

namespace {

struct FitStep {
    RECT workArea;
    Size2 page;     // after the call
    BOOL resized;
};

// One run through the steps: each starts from the page size the previous one left.
void RunSteps(std::initializer_list<FitStep> steps)
{
    Size2 page = kDefaultGamePageSize;
    int index = 0;
    for (const FitStep& step : steps) {
        const BOOL resized = FitSizeToWorkArea(page, step.workArea, kFrame);
        EXPECT_EQ(resized, step.resized) << "step " << index;
        EXPECT_EQ(page.width, step.page.width) << "step " << index;
        EXPECT_EQ(page.height, step.page.height) << "step " << index;
        ++index;
    }
}

TEST(FitSizeToWorkArea, FollowsTheWorkAreaDownAndBackToTheDefault)
{
    RunSteps({
        {{0, 0, 1366, 728}, {1260, 658}, FALSE}, // room to spare
        {{0, 0, 1270, 687}, {1260, 658}, FALSE}, // exactly the default window
        {{0, 0, 1024, 728}, {1014, 658}, TRUE},  // the window fills the width exactly
        {{0, 0, 1024, 728}, {1014, 658}, TRUE},  // still too narrow: resized again
        {{0, 0, 1280, 680}, {1260, 651}, TRUE},  // width back, height down
        {{0, 0, 1920, 1080}, {1260, 658}, TRUE}, // a large area restores the default
        {{0, 0, 1920, 1080}, {1260, 658}, FALSE},
        {{0, 0, 1269, 686}, {1259, 657}, TRUE},  // one pixel short each way
    });
}

TEST(FitSizeToWorkArea, UsesTheAreaSizeWhereverItStands)
{
    RunSteps({
        {{200, 40, 1224, 768}, {1014, 658}, TRUE},
        {{-1366, 0, 0, 728}, {1260, 658}, TRUE},
    });
}

TEST(FitSizeToWorkArea, AreaSmallerThanTheFrameLeavesAOnePixelPage)
{
    RunSteps({
        {{0, 0, 10, 29}, {1, 1}, TRUE},
        {{0, 0, 4, 12}, {1, 1}, TRUE},
        {{0, 0, 0, 0}, {1, 1}, TRUE},
        {{0, 0, 11, 30}, {1, 1}, TRUE},
        {{0, 0, 12, 31}, {2, 2}, TRUE},
    });
    Size2 page = kDefaultGamePageSize;
    FitSizeToWorkArea(page, RECT{0, 0, 3, 3}, kFrame);
    const SIZE window = GameWindowSize(page, kFrame);
    EXPECT_EQ(window.cx, 11);
    EXPECT_EQ(window.cy, 30);
}

// The zoom is the scale's while the window fits, less when it was fitted: rounded down, never cut.
TEST(PageZoom, TheScalesZoomWhileTheWindowFitsAndTheWholePageWhenItWasFitted)
{
    const struct { UINT dpi; RECT workArea; Size2 fitted; int zoom; } cases[] = {
        {96, {0, 0, 1270, 687}, {1260, 658}, 100},    {96, {0, 0, 1024, 728}, {1014, 658}, 80},
        {96, {0, 0, 1269, 686}, {1259, 657}, 99},     {144, {0, 0, 1920, 1080}, {1890, 987}, 150},
        {192, {0, 0, 1920, 1080}, {1900, 1022}, 150}, {120, {0, 0, 1366, 728}, {1354, 692}, 105},
        {96, {0, 0, 40, 40}, {30, 11}, kLowestPageZoom},
    };
    for (const auto& c : cases) {
        const DisplayScale s{c.dpi};
        Size2 page{};
        FitSizeToWorkArea(page, c.workArea, FrameMeasures{s.Px(24), s.Px(5), s.Px(5), s.Px(5)}, DesignedPage(s));
        EXPECT_TRUE(page.width == c.fitted.width && page.height == c.fitted.height) << c.dpi << " " << c.zoom;
        EXPECT_EQ(PageZoom(s, page, DesignedPage(s)), c.zoom) << c.dpi;
    }
}

} // namespace
