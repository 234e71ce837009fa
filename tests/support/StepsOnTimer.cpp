/*
 * Runs queued callbacks one per tick of a thread timer that has no window. A process-wide map from
 * timer id to object lets the static callback find its owner. Stop kills the timer and removes the
 * map entry, so a late tick finds nothing and does nothing.
 */
#include "support/StepsOnTimer.h"

#include <map>

namespace testsupport {

namespace {

std::map<UINT_PTR, StepsOnTimer*>& Timers()
{
    static std::map<UINT_PTR, StepsOnTimer*> timers;
    return timers;
}

} // namespace

StepsOnTimer::StepsOnTimer(std::vector<std::function<void()>> steps, UINT intervalMs)
    : m_steps(std::move(steps)), m_timer(::SetTimer(nullptr, 0, intervalMs, &StepsOnTimer::OnTick))
{
    Timers()[m_timer] = this;
}

StepsOnTimer::~StepsOnTimer() { Stop(); }

void StepsOnTimer::Stop()
{
    if (m_timer != 0) {
        ::KillTimer(nullptr, m_timer);
        Timers().erase(m_timer);
        m_timer = 0;
    }
}

void CALLBACK StepsOnTimer::OnTick(HWND, UINT, UINT_PTR id, DWORD)
{
    const auto it = Timers().find(id);
    if (it == Timers().end()) {
        return;
    }
    StepsOnTimer& self = *it->second;
    if (self.m_next < self.m_steps.size()) {
        // The step may enter a modal loop of its own: count it as done first.
        const std::function<void()>& step = self.m_steps[self.m_next++];
        // Stopping before the last step runs means a modal loop entered inside that step gets no
        // further ticks from this object.
        if (self.Done()) {
            self.Stop();
        }
        step();
    }
}

} // namespace testsupport
