/*
 * Counts how often one message reaches one window of the calling thread through two hooks
 * installed for that thread only: WH_CALLWNDPROC sees messages sent to a window procedure, and
 * WH_GETMESSAGE sees messages taken from the queue. Both static hook procedures reach the live
 * counter through g_counter, which the constructor sets and the destructor clears. A second
 * counter built meanwhile takes over, and destroying either one stops the counting.
 */
#include "support/MessageCount.h"

namespace testsupport {

namespace {
MessageCount* g_counter = nullptr;
} // namespace

MessageCount::MessageCount(HWND window, UINT message)
    : m_window(window), m_message(message),
      m_sent(::SetWindowsHookExW(WH_CALLWNDPROC, &OnSent, nullptr, ::GetCurrentThreadId())),
      m_taken(::SetWindowsHookExW(WH_GETMESSAGE, &OnTaken, nullptr, ::GetCurrentThreadId()))
{
    g_counter = this;
}

MessageCount::~MessageCount()
{
    ::UnhookWindowsHookEx(m_sent);
    ::UnhookWindowsHookEx(m_taken);
    g_counter = nullptr;
}

void MessageCount::Note(HWND window, UINT message)
{
    if (window == m_window && message == m_message) {
        ++m_count;
    }
}

LRESULT CALLBACK MessageCount::OnSent(int code, WPARAM wParam, LPARAM lParam)
{
    // Other hook codes, and calls made while no counter is live, are only passed on, so later
    // hooks in the chain still run.
    if (code == HC_ACTION && g_counter != nullptr) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        g_counter->Note(sent->hwnd, sent->message);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MessageCount::OnTaken(int code, WPARAM wParam, LPARAM lParam)
{
    // A message peeked and left in the queue is counted when it is taken.
    if (code == HC_ACTION && wParam == PM_REMOVE && g_counter != nullptr) {
        const auto* taken = reinterpret_cast<const MSG*>(lParam);
        g_counter->Note(taken->hwnd, taken->message);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace testsupport
