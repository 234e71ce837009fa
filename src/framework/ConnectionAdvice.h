// One advised connection of an event sink to an object's connection point, cut again when the
// holder goes.
#pragma once

#include <ocidl.h>

#include "framework/ComPtr.h"

class ConnectionAdvice {
public:
    ConnectionAdvice() = default;
    ConnectionAdvice(const ConnectionAdvice&) = delete;
    ConnectionAdvice& operator=(const ConnectionAdvice&) = delete;
    ~ConnectionAdvice() { Unadvise(); }

    // Connects `sink` to the connection point of `source` for the events `events`.
    HRESULT Advise(IUnknown* source, REFIID events, IUnknown* sink);
    void Unadvise();
    bool IsConnected() const { return static_cast<bool>(m_point); }

private:
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};
