// A change of display scale as the system tells a window of it, which wine never does (its
// monitors all have the one scale of the prefix), and a scale to change to.
#pragma once

#include <windows.h>

#include "framework/DisplayScale.h"

namespace testsupport {

// Another scale than the system's: twice it, or half of it from 200 % up.
inline DisplayScale OtherThanTheSystemScale()
{
    const UINT dpi = SystemScale().dpi;
    return DisplayScale{dpi >= 2 * kBaseDpi ? dpi / 2 : dpi * 2};
}

// Sends WM_DPICHANGED for `scale` with `suggested` as the window rectangle the system suggests.
inline void SendDpiChange(HWND window, DisplayScale scale, RECT suggested)
{
    ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(scale.dpi, scale.dpi), reinterpret_cast<LPARAM>(&suggested));
}

} // namespace testsupport
