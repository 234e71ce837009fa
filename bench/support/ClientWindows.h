// The client's windows as a benchmark finds and drives them from outside, and the hand-over mode
// in which a benchmark program runs the real client up to its game window.
#pragma once

#include <windows.h>

namespace bench {

// The login window's size: its background's.
constexpr int loginWidth = 867;
constexpr int loginHeight = 606;

// A visible layered window of the process `width` × `height` big, or null.
HWND FindVisibleWindow(DWORD processId, int width, int height);
// The game window: the visible, not layered window with its own taskbar button, or null.
HWND FindGameWindow(DWORD processId);
// Ends the client through its own exit path: the tray menu's exit command to the login window.
void ExitClient(HWND login);

// The real start-up in this process, then the hand-over to the game window; returns when the
// client ends.
int RunHandOver();

} // namespace bench
