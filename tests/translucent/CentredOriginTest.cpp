// Centring a window's outer size on the work area.
#include <gtest/gtest.h>

#include "translucent/CentredOrigin.h"

namespace {

TEST(CentredOrigin, HalvesTheSpareRoomTruncatingTowardZero)
{
    struct Case { RECT area; SIZE size; POINT expected; };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {800, 600}, {560, 240}},
        {{0, 0, 1920, 1080}, {801, 603}, {559, 238}},        // odd room rounds down
        {{0, 0, 1920, 1080}, {1920, 1080}, {0, 0}},
        {{0, 0, 1920, 1080}, {1923, 1083}, {-1, -1}},        // -3 / 2 is -1, not -2
        {{0, 0, 1920, 1080}, {3007, 2531}, {-543, -725}},    // -1087 / 2, -1451 / 2
        {{100, 40, 1380, 1064}, {400, 300}, {540, 402}},     // offset work area
        {{100, 40, 1380, 1064}, {1283, 1027}, {99, 39}},     // larger by 3: left of the area
    };
    for (const Case& c : cases) {
        const POINT p = CentredOrigin(c.area, c.size);
        EXPECT_EQ(p.x, c.expected.x) << c.size.cx << " x " << c.size.cy;
        EXPECT_EQ(p.y, c.expected.y) << c.size.cx << " x " << c.size.cy;
    }
}

} // namespace
