/*
 * Only the low style byte names the button type, so higher style bits never change the result.
 */
#include "translucent/CheckOnRelease.h"

bool CheckedAfterRelease(DWORD style, bool checked)
{
    switch (style & 0xFF) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return !checked;
    default:
        return false;
    }
}
