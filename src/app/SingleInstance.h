// One client per user session. The running client owns a named mutex for its whole run (the
// installer looks for it by this name); a second start finds it owned and leaves, or waits for a
// client that is exiting to let go. A client that was killed cannot release it: the mutex is then
// abandoned, or gone with its last handle, and the next start takes it over either way.
#pragma once

#include "framework/KernelHandle.h"

class SingleInstance {
public:
    static constexpr wchar_t mutexName[] = L"Local\\VantorClient.SingleInstance";

    // Creates or opens the mutex and takes it when no running client owns it.
    SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // Whether this process is the session's client; false when another client runs.
    bool Owned() const { return m_owned; }
    // Waits up to `ms` for the client that owns the lock to let go, and takes it then. True once
    // this process owns it.
    bool Take(DWORD ms);

private:
    KernelHandle m_mutex;
    bool m_owned = false;
};
