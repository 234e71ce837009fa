// When the player last clicked or pressed a key in one of the client's windows. The message loop's
// pre-translation walk sees every message of the thread, the browser pages' input included, and
// notes each press there; messages that reach a window some other way are not the player's input.
#pragma once

#include <windows.h>

// Notes `msg` when it is a mouse button or key press.
void NoteInput(const MSG& msg);
// Milliseconds since the last press noted on this thread; ULLONG_MAX before the first.
ULONGLONG MillisecondsSinceInput();
