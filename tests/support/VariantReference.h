// Event arguments as the browser control passes most of them: a reference to a variant.
#pragma once

#include <windows.h>

#include <oleauto.h>

namespace testsupport {

// A VT_BYREF | VT_VARIANT variant that refers to `value` (which must outlive it).
inline VARIANT ReferenceTo(VARIANT& value)
{
    VARIANT reference;
    ::VariantInit(&reference);
    V_VT(&reference) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&reference) = &value;
    return reference;
}

} // namespace testsupport
