// The retry timer of the client: a timer of the thread, whose tick the message loop dispatches
// to it without any window.
#pragma once

#include "browser/RetryTimer.h"

class ThreadRetryTimer final : public RetryTimer {
public:
    ThreadRetryTimer() = default;
    ThreadRetryTimer(const ThreadRetryTimer&) = delete;
    ThreadRetryTimer& operator=(const ThreadRetryTimer&) = delete;
    ~ThreadRetryTimer() override { Stop(); }

    ULONGLONG Now() const override { return ::GetTickCount64(); }
    void Start(UINT delayMs, std::function<void()> due) override;
    void Stop() override;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);

    UINT_PTR m_id = 0;
    std::function<void()> m_due;
};
