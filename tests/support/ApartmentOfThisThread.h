// The COM apartment of the calling thread: CO_E_NOTINITIALIZED while OLE is down.
#pragma once

#include <objbase.h>

namespace testsupport {

inline HRESULT ApartmentOfThisThread(APTTYPE& type)
{
    APTTYPEQUALIFIER qualifier{};
    return ::CoGetApartmentType(&type, &qualifier);
}

inline HRESULT ApartmentOfThisThread()
{
    APTTYPE type{};
    return ApartmentOfThisThread(type);
}

} // namespace testsupport
