#include "app/SingleInstance.h"

SingleInstance::SingleInstance() : m_mutex(::CreateMutexW(nullptr, FALSE, mutexName))
{
    if (!m_mutex) {
        // No mutex to be had (a name held by another kind of object): better two clients than
        // none.
        m_owned = true;
        return;
    }
    Take(0);
}

bool SingleInstance::Take(DWORD ms)
{
    if (!m_owned) {
        const DWORD waited = ::WaitForSingleObject(m_mutex.get(), ms);
        m_owned = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    return m_owned;
}

SingleInstance::~SingleInstance()
{
    if (m_mutex && m_owned) {
        ::ReleaseMutex(m_mutex.get());
    }
}
