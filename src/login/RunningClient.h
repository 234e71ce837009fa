// How a second start reaches the client already running in the session: the running client's
// login window (its main window for the whole run) carries a window property of this name, and
// a registered message asks it to bring its current window to the front.
#pragma once

#include <windows.h>

namespace RunningClient {

constexpr wchar_t mainWindowProperty[] = L"VantorClient.MainWindow";

// The registered message that asks the running client to show its current window.
UINT BringForwardMessage();

// Marks `login` as the main window that a second start looks for; Unmark before it goes.
void Mark(HWND login);
void Unmark(HWND login);

// The marked main window in this session; null when there is none (the running client may not
// have made it yet).
HWND FindMarkedWindow();

// Asks the running client to bring its current window to the front and lets it take the
// foreground from this process, which the player has just started. False without a client.
bool BringForward();

} // namespace RunningClient
