// The game page's zoom. The page is designed for kDefaultGamePageSize CSS pixels; at a display
// scale it fills the window at the scale's zoom. When the window had to be fitted to a smaller
// work area, the zoom goes down with it, so the whole page stays in view instead of being cut.
#pragma once

#include "edition/EditionProfile.h"
#include "framework/DisplayScale.h"

// The lowest zoom the browser control takes.
constexpr int kLowestPageZoom = 10;

// The zoom in percent for a page area `page` pixels big, where `designed` is the page's size at
// `scale`: the scale's percentage times the smaller of the page's shares of the designed width
// and height, rounded down (the page at that zoom fits), never above the scale's percentage
// (a larger area leaves room around the page) nor below kLowestPageZoom.
int PageZoom(DisplayScale scale, Size2 page, Size2 designed);

// The page's designed size at `scale`.
Size2 DesignedPage(DisplayScale scale);
