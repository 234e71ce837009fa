#include "game/PageZoom.h"

#include <algorithm>

namespace {
// `percent` times fitted / designed, rounded down; a page designed with no length takes no share.
long long ShareOf(int percent, int fitted, int designed)
{
    return designed > 0 ? static_cast<long long>(percent) * fitted / designed : percent;
}
} // namespace

int PageZoom(DisplayScale scale, Size2 page, Size2 designed)
{
    const int percent = scale.Px(100);
    const long long zoom = std::min({ShareOf(percent, page.width, designed.width),
                                     ShareOf(percent, page.height, designed.height), static_cast<long long>(percent)});
    return static_cast<int>(std::max<long long>(zoom, kLowestPageZoom));
}

Size2 DesignedPage(DisplayScale scale)
{
    return Size2{scale.Px(kDefaultGamePageSize.width), scale.Px(kDefaultGamePageSize.height)};
}
