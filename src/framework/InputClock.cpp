#include "framework/InputClock.h"

#include <climits>

namespace {
// A plain value: thread-local objects with destructors are not safe with this runtime.
thread_local ULONGLONG lastInput = 0;

bool IsPress(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return true;
    default:
        return false;
    }
}
} // namespace

void NoteInput(const MSG& msg)
{
    if (IsPress(msg.message)) {
        lastInput = ::GetTickCount64();
    }
}

ULONGLONG MillisecondsSinceInput()
{
    return lastInput == 0 ? ULLONG_MAX : ::GetTickCount64() - lastInput;
}
