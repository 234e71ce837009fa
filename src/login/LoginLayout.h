// The composed login picture has a transparent band above the background picture, where the
// logo may reach. Profile entries given in background coordinates (the buttons, the browser)
// therefore sit that much lower in the login window; window-coordinate entries do not move.
#pragma once

#include <windows.h>

constexpr int loginBackgroundBand = 50;

constexpr POINT BackgroundToWindow(POINT p) { return POINT{p.x, p.y + loginBackgroundBand}; }
