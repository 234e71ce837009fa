/*
 * Picks scale 1 at or below the base dpi, otherwise the largest.
 */
#include "edition/DrawnScale.h"

int DrawnScaleFor(DisplayScale shown)
{
    return shown.dpi <= kBaseDpi ? 1 : kLargestDrawnScale;
}
