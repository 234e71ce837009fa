// The client's windows as a benchmark finds and drives them from outside, and the hand-over mode
// in which a benchmark program runs the real client up to its game window.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

// The login window's size at the system's scale: its background picture's (867 x 556 at 100 %,
// drawn at that size scaled) and the band above it.
SIZE LoginWindowSize();
// The scale the benchmark runs at, as its rows name it: nothing at 100 %, else " at 200 %".
std::string ScaleNamed();

// A visible layered window of the process of `size`, or null.
HWND FindVisibleWindow(DWORD processId, SIZE size);
// The game window: the visible, not layered window with its own taskbar button, or null.
HWND FindGameWindow(DWORD processId);
// Ends the client through its own exit path: the tray menu's exit command to the login window.
void ExitClient(HWND login);

// The real start-up in this process, then the hand-over to the game window; returns when the
// client ends.
int RunHandOver();

} // namespace bench
