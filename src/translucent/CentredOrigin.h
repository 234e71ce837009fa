// Where a window of a given outer size starts when centred on an area.
#pragma once

#include <windows.h>

// The halving truncates toward zero: a window larger than the area gets a negative offset
// rounded toward zero (a difference of -3 gives -1) and starts partly outside the area.
POINT CentredOrigin(const RECT& area, SIZE size);
