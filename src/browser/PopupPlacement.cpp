#include "browser/PopupPlacement.h"

#include <algorithm>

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
} // namespace

RECT KeepOnWorkArea(const RequestedRect& window, const RECT& workArea)
{
    RECT kept{};
    KeepWithin(window.left, window.right, workArea.left, workArea.right, kept.left, kept.right);
    KeepWithin(window.top, window.bottom, workArea.top, workArea.bottom, kept.top, kept.bottom);
    return kept;
}

RequestedRect RequestedWindow(const PlacementRequest& request, const RECT& current, SIZE frame)
{
    const long long left = request.left.value_or(current.left);
    const long long top = request.top.value_or(current.top);
    const long long width = request.width ? *request.width + static_cast<long long>(frame.cx)
                                          : static_cast<long long>(current.right) - current.left;
    const long long height = request.height ? *request.height + static_cast<long long>(frame.cy)
                                            : static_cast<long long>(current.bottom) - current.top;
    return RequestedRect{left, top, left + width, top + height};
}
