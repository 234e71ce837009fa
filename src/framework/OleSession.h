// OLE (and with it COM) initialised on the current thread for as long as the holder lives.
// Sessions nest: the thread's OLE ends with the last of them.
#pragma once

#include <ole2.h>

class OleSession {
public:
    OleSession() : m_result(::OleInitialize(nullptr)) {}
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;
    ~OleSession()
    {
        if (SUCCEEDED(m_result)) {
            ::OleUninitialize();
        }
    }

private:
    HRESULT m_result;
};
