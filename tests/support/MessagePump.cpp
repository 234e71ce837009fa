/*
 * Pumps the calling thread's queue for tests. PumpUntil repeats three steps until the condition
 * holds or the deadline passes: drain every queued message, check the caller's condition, then
 * wait up to 10 ms for new input. Each message is offered to the framework's pre-translation
 * first, and only messages it does not claim are translated and dispatched.
 */
#include "support/MessagePump.h"

#include "framework/WinApp.h"
#include "framework/Wnd.h"

namespace testsupport {

namespace {
BOOL PreTranslate(MSG* msg)
{
    CWinThread* thread = AfxGetThread();
    // Without an application object, the walk goes up to the top.
    return thread != nullptr ? thread->PreTranslateMessage(msg) : WalkPreTranslateTree(nullptr, msg);
}

void DispatchPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam)); // leave it for whoever runs a loop
            return;
        }
        if (!PreTranslate(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        CWnd::DeleteTempMap();
    }
}
} // namespace

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    // The deadline is fixed once, before the first pass. With timeoutMs 0 the loop still drains
    // the queue once and checks done once, then returns false.
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    for (;;) {
        DispatchPending();
        if (done()) {
            return true;
        }
        if (::GetTickCount64() >= end) {
            return false;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpFor(DWORD ms)
{
    PumpUntil([] { return false; }, ms);
}

WPARAM QueuedWParam(HWND target, UINT message)
{
    MSG msg{};
    return ::PeekMessageW(&msg, target, message, message, PM_NOREMOVE) ? msg.wParam : 0;
}

} // namespace testsupport
