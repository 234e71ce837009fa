#include "browser/ThreadRetryTimer.h"

#include <map>

namespace {
// The thread's running timers by id: a tick names only its id.
std::map<UINT_PTR, ThreadRetryTimer*>& Running()
{
    static std::map<UINT_PTR, ThreadRetryTimer*> timers;
    return timers;
}
} // namespace

void ThreadRetryTimer::Start(UINT delayMs, std::function<void()> due)
{
    Stop();
    m_due = std::move(due);
    m_id = ::SetTimer(nullptr, 0, delayMs, &Tick);
    if (m_id != 0) {
        Running()[m_id] = this;
    }
}

void ThreadRetryTimer::Stop()
{
    if (m_id != 0) {
        ::KillTimer(nullptr, m_id);
        Running().erase(m_id);
        m_id = 0;
    }
}

void CALLBACK ThreadRetryTimer::Tick(HWND, UINT, UINT_PTR id, DWORD)
{
    const auto found = Running().find(id);
    if (found == Running().end()) {
        ::KillTimer(nullptr, id); // a tick that was already queued when its timer stopped
        return;
    }
    ThreadRetryTimer& timer = *found->second;
    timer.Stop(); // once only; `due` may start it again
    const std::function<void()> due = std::move(timer.m_due);
    due();
}
