// Where a page's popup may go. A page places and sizes its window as it likes (window.open's
// features, moveTo, resizeTo); the client keeps the window usable and within reach.
#pragma once

#include <windows.h>

#include <optional>

#include "framework/DisplayScale.h"

// The smallest width and height a popup window keeps.
constexpr int popupMinimumSize = 100;

// A window rectangle as a page asks for it, in screen coordinates: any numbers at all.
struct RequestedRect {
    long long left;
    long long top;
    long long right;
    long long bottom;
};

// What one window.open, moveTo or resizeTo asked for: the window's left and top on the screen,
// the page's width and height, all in the page's CSS pixels; what it did not ask for stays as it
// is.
struct PlacementRequest {
    std::optional<long> left;
    std::optional<long> top;
    std::optional<long> width;
    std::optional<long> height;
};

// The window `current` as `request` would have it, all values taken together; `frame` is how much
// wider and taller the window is than its page. The page shows its CSS pixels at `scale`: so do
// the values it asks for.
RequestedRect RequestedWindow(const PlacementRequest& request, const RECT& current, SIZE frame,
                              DisplayScale scale = {});

// The requested window kept at least popupMinimumSize and at most the work area's size in each
// direction, then moved as little as needed to lie inside `workArea`.
RECT KeepOnWorkArea(const RequestedRect& window, const RECT& workArea);
