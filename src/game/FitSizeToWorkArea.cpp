#include "game/FitSizeToWorkArea.h"

#include <algorithm>

namespace {
// One dimension: TRUE when `length` changed. The comparison is always with the default, never
// with the current value, so the page comes back to the default once the area is large again.
BOOL FitLength(int& length, int available, int frame, int preferred)
{
    if (available < preferred + frame) {
        length = std::max(available - frame, 1);
        return TRUE;
    }
    if (length != preferred) {
        length = preferred;
        return TRUE;
    }
    return FALSE;
}
} // namespace

BOOL FitSizeToWorkArea(Size2& page, const RECT& workArea, const FrameMeasures& frame, Size2 designed)
{
    const BOOL widthChanged = FitLength(page.width, workArea.right - workArea.left, frame.Width(), designed.width);
    const BOOL heightChanged = FitLength(page.height, workArea.bottom - workArea.top, frame.Height(), designed.height);
    return widthChanged || heightChanged;
}
