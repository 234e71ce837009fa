// The check state of an image button after a release of the left button over it.
#pragma once

#include <windows.h>

// Check-box and radio styles (low style byte 2, 3, 4 or 9) toggle; every other style clears.
bool CheckedAfterRelease(DWORD style, bool checked);
