// A start that finds the session's lock held while no client's main window can be found: the
// client that holds it is exiting (its window goes first, the lock last) or has not made its
// window yet. Turned away then, the player's double-click would do nothing at all.
#pragma once

#include <windows.h>

class SingleInstance;

// How long a start waits for the client before it, at most: a client's exit takes well under a
// second, and a start that waits on a client that hangs must still end by itself.
constexpr DWORD exitingClientWaitMs = 5000;

// Waits, while no running client's main window shows up, for the lock's holder to let go. True
// once this start owns the lock; false when a running client's window appeared (it answers
// instead) or the wait ran out.
bool WaitForExitingClient(SingleInstance& lock);
