/*
 * Backs a retry timer with a test clock: Start records the wait and a due time on the clock, Stop
 * clears them, and Advance runs due callbacks in time order.
 */
#include "support/ManualRetryTimer.h"

namespace testsupport {

class ManualRetryTimer final : public RetryTimer {
public:
    explicit ManualRetryTimer(ManualClock& clock) : m_clock(clock) {}
    ULONGLONG Now() const override { return m_clock.now; }
    void Start(UINT delayMs, std::function<void()> due) override
    {
        m_clock.waits.push_back(delayMs);
        m_clock.dueAt = m_clock.now + delayMs;
        m_clock.m_due = std::move(due);
    }
    void Stop() override
    {
        m_clock.dueAt.reset();
        m_clock.m_due = nullptr;
    }

private:
    ManualClock& m_clock;
};

std::unique_ptr<RetryTimer> ManualClock::Timer() { return std::make_unique<ManualRetryTimer>(*this); }

void ManualClock::Advance(ULONGLONG ms)
{
    const ULONGLONG end = now + ms;
    // For example, now 1000, Start(300), Advance(500) runs the callback at 1300; if it starts 300
    // again, 1600 is past 1500, so the loop ends and now is 1500.
    while (dueAt && *dueAt <= end) {
        now = *dueAt;
        dueAt.reset();
        // Taken out before the call so a Start inside the callback can set the next one.
        const std::function<void()> due = std::move(m_due);
        m_due = nullptr;
        due();
    }
    now = end;
}

} // namespace testsupport
