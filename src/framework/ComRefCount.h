// Reference counting for the framework's own COM objects: each starts with the one reference its
// creator holds and deletes itself when the last reference goes.
#pragma once

#include <windows.h>

class ComRefCount {
public:
    ComRefCount(const ComRefCount&) = delete;
    ComRefCount& operator=(const ComRefCount&) = delete;

protected:
    ComRefCount() = default;
    virtual ~ComRefCount() = default;

    ULONG AddReference() { return static_cast<ULONG>(::InterlockedIncrement(&m_references)); }
    ULONG ReleaseReference()
    {
        const LONG left = ::InterlockedDecrement(&m_references);
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

private:
    LONG m_references = 1;
};
