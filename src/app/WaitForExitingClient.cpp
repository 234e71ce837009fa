#include "app/WaitForExitingClient.h"

#include <algorithm>

#include "app/SingleInstance.h"
#include "login/RunningClient.h"

namespace {
// How often a start that waits looks for a running client's window.
constexpr ULONGLONG lookEveryMs = 50;
} // namespace

bool WaitForExitingClient(SingleInstance& lock)
{
    const ULONGLONG deadline = ::GetTickCount64() + exitingClientWaitMs;
    while (RunningClient::FindMarkedWindow() == nullptr) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) {
            return false;
        }
        if (lock.Take(static_cast<DWORD>(std::min(lookEveryMs, deadline - now)))) {
            return true;
        }
    }
    return false;
}
