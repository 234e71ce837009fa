// Pumping the thread's message queue from a test, through the framework's pre-translation walk.
#pragma once

#include <windows.h>

#include <functional>

namespace testsupport {

// Dispatches queued messages (offering each to PreTranslateMessage first, as the application's
// loop does) until `done` holds or `timeoutMs` passes. Returns whether `done` held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);
// Dispatches what arrives during `ms` milliseconds.
void PumpFor(DWORD ms);
// The wParam of the first `message` queued for `target`, left in the queue; 0 when none is.
WPARAM QueuedWParam(HWND target, UINT message);

} // namespace testsupport
