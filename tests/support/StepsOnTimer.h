// Acting inside a modal loop that a test started.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace testsupport {

// Runs `steps` one per timer tick, from whatever loop dispatches the thread's messages: the way
// to act inside a modal loop (a menu, the window-move loop) that a test started. The timer
// stops after the last step or with the object.
class StepsOnTimer {
public:
    StepsOnTimer(std::vector<std::function<void()>> steps, UINT intervalMs);
    StepsOnTimer(const StepsOnTimer&) = delete;
    StepsOnTimer& operator=(const StepsOnTimer&) = delete;
    ~StepsOnTimer();

    bool Done() const { return m_next == m_steps.size(); }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR id, DWORD);
    void Stop();

    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
    UINT_PTR m_timer = 0;
};

} // namespace testsupport
