// Keeping a popup usable and within reach whatever its page asks for.
#include <gtest/gtest.h>

#include <climits>

#include "browser/PopupPlacement.h"
#include "support/RectComparison.h"

namespace {

TEST(PopupPlacement, APopupKeepsAUsableSizeInsideTheWorkArea)
{
    const RECT work{0, 40, 1920, 1080}; // a taskbar above
    const struct {
        const char* request;
        RequestedRect window;
        RECT kept;
    } cases[] = {
        {"inside: unchanged", {100, 100, 900, 700}, {100, 100, 900, 700}},
        {"filling the area exactly", {0, 40, 1920, 1080}, {0, 40, 1920, 1080}},
        {"over the right edge: moved left", {1500, 100, 2100, 500}, {1320, 100, 1920, 500}},
        {"above the area: moved down", {100, -300, 500, 100}, {100, 40, 500, 440}},
        {"larger than the area: the area", {-50, 0, 3000, 2000}, {0, 40, 1920, 1080}},
        {"too small: the minimum", {300, 300, 310, 305}, {300, 300, 400, 400}},
        {"inverted: the minimum", {300, 300, 200, 250}, {300, 300, 400, 400}},
        {"far beyond any screen", {LLONG_MIN / 4, LLONG_MAX / 4, LLONG_MAX / 2, LLONG_MAX / 2}, {0, 40, 1920, 1080}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeepOnWorkArea(c.window, work), c.kept) << c.request;
    }
}

TEST(PopupPlacement, AWorkAreaSmallerThanTheMinimumStillGivesTheMinimumAtItsCorner)
{
    const RECT tiny{10, 20, 60, 70};
    EXPECT_EQ(KeepOnWorkArea(RequestedRect{500, 500, 900, 900}, tiny), (RECT{10, 20, 110, 120}));
}

// One page call's values are taken together, then kept on the work area once.
TEST(PopupPlacement, OnePageCallsValuesAreTakenTogether)
{
    const RECT current{560, 220, 1376, 859}; // an 800 x 600 page in a 16 x 39 frame
    const struct {
        PlacementRequest asked;
        RECT kept;
    } cases[] = {
        {{1500, {}, 400, {}}, {1500, 220, 1916, 859}},
        {{10, 20, 640, 480}, {10, 20, 666, 539}},
        {{1500, {}, {}, {}}, {1104, 220, 1920, 859}},
        {{}, current},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeepOnWorkArea(RequestedWindow(c.asked, current, SIZE{16, 39}), RECT{0, 0, 1920, 1040}), c.kept);
    }
}

} // namespace
