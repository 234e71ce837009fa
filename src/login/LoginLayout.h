// The composed login picture has a transparent band above the background picture, where the
// logo may reach. Profile entries given in background coordinates (the buttons, the browser)
// therefore sit that much lower in the login window; window-coordinate entries do not move.
// The profile's entries are 100 % places: at another display scale each is that place scaled,
// which is where the pictures drawn for that scale put what it points at.
#pragma once

#include <windows.h>

#include "framework/DisplayScale.h"

constexpr int loginBackgroundBand = 50;

constexpr POINT BackgroundToWindow(POINT p) { return POINT{p.x, p.y + loginBackgroundBand}; }

// A background-coordinate place of the profile in the login window at `scale`. Scaled as a whole,
// not band and place apart, so that it rounds once.
inline POINT BackgroundToWindow(POINT p, DisplayScale scale) { return scale.Px(BackgroundToWindow(p)); }
