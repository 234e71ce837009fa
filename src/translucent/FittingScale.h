// The scale a translucent window is drawn at: its monitor's, unless the window would not fit
// that monitor's work area there. Its size comes from its pictures, and its page would be cut.
#pragma once

#include <windows.h>

#include "framework/DisplayScale.h"

// For a window `at100` big at 100 % on a monitor of scale `monitor` with a work area `workArea`
// big: the monitor's scale, or the largest below it at which the window fits; never below 100 %,
// where a window too large for the area is placed as it always was.
DisplayScale FittingScale(DisplayScale monitor, SIZE at100, SIZE workArea);
