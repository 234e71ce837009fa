// The page size follows the work area down and returns to its default when there is room again.
#include <gtest/gtest.h>

#include "DefaultFrame.h"
#include "game/CaptionGeometry.h"
#include "game/FitSizeToWorkArea.h"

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

} // namespace
