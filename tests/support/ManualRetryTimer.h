// The retry timer of a test: time moves only when the test moves it, and every wait asked for is
// on record. The clock must outlive the browser that owns its timer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "browser/RetryTimer.h"

namespace testsupport {

struct ManualClock {
    ULONGLONG now = 1000000;
    std::vector<UINT> waits; // every Start, in order
    std::optional<ULONGLONG> dueAt;
    std::function<void()> due;

    // Moves time on by `ms`, running what falls due on the way (which may start the timer again).
    void Advance(ULONGLONG ms)
    {
        const ULONGLONG end = now + ms;
        while (dueAt && *dueAt <= end) {
            now = *std::exchange(dueAt, std::nullopt);
            std::exchange(due, nullptr)();
        }
        now = end;
    }
    std::unique_ptr<RetryTimer> Timer()
    {
        struct OnClock final : RetryTimer {
            explicit OnClock(ManualClock& c) : clock(c) {}
            ULONGLONG Now() const override { return clock.now; }
            void Start(UINT delayMs, std::function<void()> then) override
            {
                clock.waits.push_back(delayMs);
                clock.dueAt = clock.now + delayMs;
                clock.due = std::move(then);
            }
            void Stop() override { clock.dueAt.reset(); }
            ManualClock& clock;
        };
        return std::make_unique<OnClock>(*this);
    }
};

} // namespace testsupport
