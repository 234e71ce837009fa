/*
 * Sends synthetic mouse and keyboard input with SendInput, and runs a list of steps one per
 * thread-timer tick. A thread timer carries no window or user data, so StepsOnTimer records itself
 * in a process-wide map keyed by its timer id, and OnTick finds the object there. Stop kills the
 * timer and drops the entry, so a later tick with that id does nothing. Steps run only while the
 * creating thread pumps messages.
 */
#include "SyntheticInput.h"

#include <map>

namespace gametest {

namespace {

void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof(input));
}

void SendKey(WORD virtualKey, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    ::SendInput(1, &input, sizeof(input));
}

std::map<UINT_PTR, StepsOnTimer*>& Timers()
{
    static std::map<UINT_PTR, StepsOnTimer*> timers;
    return timers;
}

} // namespace

void MoveTo(POINT screen)
{
    // Absolute coordinates run from 0 to 65535 across the primary screen.
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    // Scales across the screen with both ends reached: on a 1920-pixel-wide screen, x 0 gives 0
    // and x 1919 gives 65535.
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ::MulDiv(screen.x, 65535, width - 1),
              ::MulDiv(screen.y, 65535, height - 1));
}

void LeftDown() { SendMouse(MOUSEEVENTF_LEFTDOWN); }
void LeftUp() { SendMouse(MOUSEEVENTF_LEFTUP); }

void PressKey(WORD virtualKey)
{
    SendKey(virtualKey, 0);
    // A key-down followed by a key-up makes one complete press.
    SendKey(virtualKey, KEYEVENTF_KEYUP);
}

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
        if (self.Done()) {
            self.Stop();
        }
        step();
    }
}

} // namespace gametest
