#include <gtest/gtest.h>

#include "translucent/FittingScale.h"

namespace {

// The login window is 867 x 606 at 100 %: at 200 % on a 1920 x 1080 screen, or at 125 % on a
// 1366 x 768 one, its page would run off the screen.
TEST(FittingScale, TheMonitorsScaleUnlessTheWindowWouldNotFitThenTheLargestThatDoes)
{
    constexpr SIZE login{867, 606};
    const struct {
        UINT monitor;
        SIZE work;
        UINT drawn;
    } cases[] = {
        {192, {1920, 1040}, 164}, {144, {1920, 1040}, 144}, {120, {1366, 728}, 115},
        {192, {3840, 2120}, 192}, {96, {800, 560}, 96},     {144, {600, 400}, 96}, // never below 100 %
    };
    for (const auto& c : cases) {
        const DisplayScale drawn = FittingScale(DisplayScale{c.monitor}, login, c.work);
        EXPECT_EQ(drawn.dpi, c.drawn) << c.monitor << " dpi on " << c.work.cx << " x " << c.work.cy;
    }
}

} // namespace
