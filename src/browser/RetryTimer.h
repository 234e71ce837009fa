// The clock and the one-shot timer by which a page that cannot be reached is tried again. The
// client uses the thread's own timer; the tests move time themselves.
#pragma once

#include <windows.h>

#include <functional>

class RetryTimer {
public:
    virtual ~RetryTimer() = default;
    // Milliseconds since some fixed moment.
    virtual ULONGLONG Now() const = 0;
    // Runs `due` once, `delayMs` from now, unless stopped or started again before.
    virtual void Start(UINT delayMs, std::function<void()> due) = 0;
    virtual void Stop() = 0;
};
