/*
 * Halves the spare room on each axis; an area 100 wide at left 10 and a window 60 wide give x 30.
 */
#include "translucent/CentredOrigin.h"

POINT CentredOrigin(const RECT& area, SIZE size)
{
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    return POINT{area.left + (width - size.cx) / 2, area.top + (height - size.cy) / 2};
}
