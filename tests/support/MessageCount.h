// How often one message reaches one window of this thread, sent or taken from the queue: the
// work a window is asked to do while a test waits.
#pragma once

#include <windows.h>

namespace testsupport {

// Counts from construction to destruction; one counter at a time.
class MessageCount {
public:
    MessageCount(HWND window, UINT message);
    MessageCount(const MessageCount&) = delete;
    MessageCount& operator=(const MessageCount&) = delete;
    ~MessageCount();

    int Count() const { return m_count; }

private:
    static LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnTaken(int code, WPARAM wParam, LPARAM lParam);
    void Note(HWND window, UINT message);

    HWND m_window;
    UINT m_message;
    int m_count = 0;
    HHOOK m_sent;
    HHOOK m_taken;
};

} // namespace testsupport
