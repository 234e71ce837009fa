// The window system's layered-window presentation, looked up by name in "User32.DLL" at run time
// so that the client starts where it is missing (it then presents nothing). The lookup happens
// once per process; the module stays loaded for the rest of the run.
#pragma once

#include <windows.h>

using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*,
                                            DWORD);

struct LayeredWindowApi {
    UpdateLayeredWindowFn updateLayeredWindow = nullptr;
};

const LayeredWindowApi& LayeredWindows();
