// The retry timer of a test: time moves only when the test moves it, and every wait the client
// asked for is on record. The test keeps the clock; the browser owns the timer it hands out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "browser/RetryTimer.h"

namespace testsupport {

class ManualClock {
public:
    ULONGLONG now = 1000000;
    std::vector<UINT> waits;         // every Start, in order
    std::optional<ULONGLONG> dueAt;  // of the running timer

    std::unique_ptr<RetryTimer> Timer();
    // Moves time on by `ms`, running what falls due on the way (a due run may start it again).
    void Advance(ULONGLONG ms);

private:
    friend class ManualRetryTimer;
    std::function<void()> m_due;
};

} // namespace testsupport
