// Event arguments as the browser control passes most of them: references to variants, and the
// references through which handlers answer.
#pragma once

#include <windows.h>

#include <oleauto.h>

namespace testsupport {

// A VT_BYREF | `type` variant that refers to `target` (which must outlive it).
template <class T> VARIANT ReferenceOf(VARTYPE type, T& target)
{
    VARIANT reference;
    ::VariantInit(&reference);
    V_VT(&reference) = static_cast<VARTYPE>(VT_BYREF | type);
    V_BYREF(&reference) = &target;
    return reference;
}

inline VARIANT ReferenceTo(VARIANT& value) { return ReferenceOf(VT_VARIANT, value); }
// The flag a handler writes back.
inline VARIANT BoolReferenceTo(VARIANT_BOOL& flag) { return ReferenceOf(VT_BOOL, flag); }
// The slot a handler hands an object back in.
inline VARIANT DispatchReferenceTo(IDispatch*& slot) { return ReferenceOf(VT_DISPATCH, slot); }

} // namespace testsupport
