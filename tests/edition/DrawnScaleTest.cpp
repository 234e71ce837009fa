// Which drawn pictures a display scale is shown from: never ones smaller than it needs.
#include <gtest/gtest.h>

#include "edition/DrawnScale.h"

namespace {

TEST(DrawnScale, TheNearestDrawnScaleAtOrAboveTheDisplaysAndTheLargestBeyondIt)
{
    struct Case {
        UINT dpi;
        int drawn;
    };
    for (const Case c : {Case{72, 1}, Case{95, 1}, Case{96, 1}, Case{97, 2}, Case{120, 2}, Case{144, 2},
                         Case{168, 2}, Case{192, 2}, Case{193, 2}, Case{288, 2}, Case{480, 2}}) {
        EXPECT_EQ(DrawnScaleFor(DisplayScale{c.dpi}), c.drawn) << c.dpi;
    }
}

} // namespace
