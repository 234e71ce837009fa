/*
 * Looks up the wait by the number of tries made and moves it by the spread.
 */
#include "browser/RetryDelay.h"

#include <algorithm>
#include <array>

UINT RetryDelayMs(unsigned triesMade, double spread)
{
    constexpr std::array<double, 4> waits{5000, 15000, 30000, 60000};
    const double wait = waits[std::min<size_t>(triesMade, waits.size() - 1)];
    // For example, 15000 ms with spread 0.5 gives 16500 ms.
    return static_cast<UINT>(wait * (1.0 + std::clamp(spread, -1.0, 1.0) / 5.0) + 0.5);
}
