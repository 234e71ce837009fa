// The game page follows the work area down when the window would not fit, and goes back to its
// default size as soon as there is room again.
#pragma once

#include <windows.h>

#include "edition/EditionProfile.h"
#include "game/FrameMeasures.h"

// Fits `page` (up to `designed`, the page's size at the window's scale) so that page plus frame
// fits into `workArea`. TRUE when the window must be resized.
// A work area smaller than the frame still leaves a page of one pixel: the window never gets an
// empty or negative size.
BOOL FitSizeToWorkArea(Size2& page, const RECT& workArea, const FrameMeasures& frame,
                       Size2 designed = kDefaultGamePageSize);
