// The window system's layered-window presentation, looked up by name in "User32.DLL" at run time
// so that the client starts where it is missing (it then presents nothing), and presents whole
// surfaces where only the dirty-rectangle form is missing. The lookup happens once per process;
// the module stays loaded for the rest of the run.
#pragma once

#include <windows.h>

using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*,
                                            DWORD);
using UpdateLayeredWindowIndirectFn = BOOL(WINAPI*)(HWND, const UPDATELAYEREDWINDOWINFO*);

struct LayeredWindowApi {
    UpdateLayeredWindowFn updateLayeredWindow = nullptr;
    UpdateLayeredWindowIndirectFn updateLayeredWindowIndirect = nullptr;
};

const LayeredWindowApi& LayeredWindows();
