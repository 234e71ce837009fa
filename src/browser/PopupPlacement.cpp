#include "browser/PopupPlacement.h"

#include <algorithm>
#include <cmath>

namespace {
// One direction: the extent clamped, then its start moved into the area.
void KeepWithin(long long start, long long end, LONG areaStart, LONG areaEnd, LONG& keptStart, LONG& keptEnd)
{
    const long long available = std::max<long long>(areaEnd - areaStart, popupMinimumSize);
    const long long extent = std::clamp<long long>(end - start, popupMinimumSize, available);
    const long long lastStart = std::max<long long>(areaStart, areaEnd - extent);
    keptStart = static_cast<LONG>(std::clamp<long long>(start, areaStart, lastStart));
    keptEnd = static_cast<LONG>(keptStart + extent);
}

// Any value a page gives, in screen pixels: a double holds every long exactly, and its product
// with a scale stays far inside what a long long holds.
long long ScreenPixels(long cssPixels, DisplayScale scale)
{
    return std::llround(static_cast<double>(cssPixels) * scale.dpi / kBaseDpi);
}
} // namespace

RECT KeepOnWorkArea(const RequestedRect& window, const RECT& workArea)
{
    RECT kept{};
    KeepWithin(window.left, window.right, workArea.left, workArea.right, kept.left, kept.right);
    KeepWithin(window.top, window.bottom, workArea.top, workArea.bottom, kept.top, kept.bottom);
    return kept;
}

RequestedRect RequestedWindow(const PlacementRequest& request, const RECT& current, SIZE frame, DisplayScale scale)
{
    const long long left = request.left ? ScreenPixels(*request.left, scale) : current.left;
    const long long top = request.top ? ScreenPixels(*request.top, scale) : current.top;
    const long long width = request.width ? ScreenPixels(*request.width, scale) + frame.cx
                                          : static_cast<long long>(current.right) - current.left;
    const long long height = request.height ? ScreenPixels(*request.height, scale) + frame.cy
                                            : static_cast<long long>(current.bottom) - current.top;
    return RequestedRect{left, top, left + width, top + height};
}
