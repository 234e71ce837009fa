// The scale of the display a window is on, as Windows gives it: dots per inch, 96 at 100 %.
// Every size the client designs is a 100 % size; Px gives it at this scale.
#pragma once

#include <windows.h>

constexpr UINT kBaseDpi = 96;

struct DisplayScale {
    UINT dpi = kBaseDpi;

    // Rounded to the nearest pixel.
    int Px(int at100) const { return ::MulDiv(at100, static_cast<int>(dpi), kBaseDpi); }
    SIZE Px(SIZE at100) const { return SIZE{Px(at100.cx), Px(at100.cy)}; }
    POINT Px(POINT at100) const { return POINT{Px(at100.x), Px(at100.y)}; }
    RECT Px(const RECT& at100) const
    {
        return RECT{Px(at100.left), Px(at100.top), Px(at100.right), Px(at100.bottom)};
    }
    float Factor() const { return static_cast<float>(dpi) / kBaseDpi; }
    bool IsBase() const { return dpi == kBaseDpi; }

    friend bool operator==(DisplayScale a, DisplayScale b) { return a.dpi == b.dpi; }
};

// The scale of the monitor `window` is on (Windows 10 1607 and later), else the system's: a
// process that is not per-monitor aware, or an older system, draws everything at that one scale.
DisplayScale ScaleOfWindow(HWND window);
// The scale the system started the session with (the primary monitor's at sign-in).
DisplayScale SystemScale();
// Windows' display scales run from 100 % to 500 %: a scale-change message that says otherwise did
// not come from the system, and would leave an empty or a giant window; it changes nothing.
inline bool IsDisplayScale(DisplayScale scale) { return scale.dpi >= kBaseDpi && scale.dpi <= 5 * kBaseDpi; }
// What a WM_DPICHANGED message brings: the new scale, and the window rectangle the system suggests
// for it (which keeps the window on the monitor it moved to).
inline DisplayScale ScaleOfDpiChange(WPARAM wParam) { return DisplayScale{LOWORD(wParam)}; }
inline const RECT& SuggestedRectOfDpiChange(LPARAM lParam) { return *reinterpret_cast<const RECT*>(lParam); }
// Turns off the system's own resizing of `dialog` and its controls on a scale change (Windows 10
// 1703 and later), for dialogs that set their sizes themselves; nothing on older systems.
void KeepDialogSizesOnScaleChange(HWND dialog);
