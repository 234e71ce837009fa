/*
 * Keeps the monitor's scale when it fits, otherwise searches downward from an integer estimate for
 * the largest dpi that fits.
 */
#include "translucent/FittingScale.h"

#include <algorithm>

namespace {
bool Fits(DisplayScale scale, SIZE at100, SIZE area)
{
    return scale.Px(at100.cx) <= area.cx && scale.Px(at100.cy) <= area.cy;
}
} // namespace

DisplayScale FittingScale(DisplayScale monitor, SIZE at100, SIZE workArea)
{
    if (monitor.dpi <= kBaseDpi || at100.cx <= 0 || at100.cy <= 0 || Fits(monitor, at100, workArea)) {
        return monitor;
    }
    // The largest scale whose exact size fits, then down past any rounding up.
    UINT dpi = static_cast<UINT>(std::max<LONG>(
        0, std::min(workArea.cx * static_cast<LONG>(kBaseDpi) / at100.cx, workArea.cy * static_cast<LONG>(kBaseDpi) / at100.cy)));
    // The clamp keeps the estimate between base and the monitor's dpi, so a work area too small
    // even at 100 % yields base dpi and the loop does not run.
    dpi = std::clamp(dpi, kBaseDpi, monitor.dpi);
    while (dpi > kBaseDpi && !Fits(DisplayScale{dpi}, at100, workArea)) {
        --dpi;
    }
    return DisplayScale{dpi};
}
