/*
 * Enumerates top-level windows to find the one carrying the property that Mark sets, then grants
 * its process the foreground and posts it the registered bring-forward message.
 */
#include "login/RunningClient.h"

namespace RunningClient {

namespace {
BOOL CALLBACK MatchMarkedWindow(HWND hWnd, LPARAM lParam)
{
    if (::GetPropW(hWnd, mainWindowProperty) != nullptr) {
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        // Returning FALSE ends the enumeration, so the first marked window found wins.
        return FALSE;
    }
    return TRUE;
}
} // namespace

UINT BringForwardMessage()
{
    // Registered once per process; every process registering this name gets the same message.
    static const UINT message = ::RegisterWindowMessageW(L"VantorClient.BringForward");
    return message;
}

void Mark(HWND login) { ::SetPropW(login, mainWindowProperty, login); }

void Unmark(HWND login) { ::RemovePropW(login, mainWindowProperty); }

HWND FindMarkedWindow()
{
    HWND found = nullptr;
    ::EnumWindows(&MatchMarkedWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool BringForward()
{
    HWND running = FindMarkedWindow();
    if (running == nullptr) {
        return false;
    }
    DWORD process = 0;
    ::GetWindowThreadProcessId(running, &process);
    ::AllowSetForegroundWindow(process);
    return ::PostMessageW(running, BringForwardMessage(), 0, 0) != FALSE;
}

} // namespace RunningClient
