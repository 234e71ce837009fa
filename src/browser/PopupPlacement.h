// Where a page's popup may go. A page places and sizes its window as it likes (window.open's
// features, moveTo, resizeTo); the client keeps the window usable and within reach.
#pragma once

#include <windows.h>

// The smallest width and height a popup window keeps.
constexpr int popupMinimumSize = 100;

// A window rectangle as a page asks for it, in screen coordinates: any numbers at all.
struct RequestedRect {
    long long left;
    long long top;
    long long right;
    long long bottom;
};

// The requested window kept at least popupMinimumSize and at most the work area's size in each
// direction, then moved as little as needed to lie inside `workArea`.
RECT KeepOnWorkArea(const RequestedRect& window, const RECT& workArea);
