/*
 * Reads typed values out of the VARIANT arguments of dispatched events. Each reader first follows
 * chains of variant references with Dereferenced. It then accepts only its own type, directly or
 * by reference, and gives an empty value or null for anything else. Numbers go through
 * VariantChangeType so that other numeric types convert too. Strings and byte arrays are copied
 * out, while the pointer readers only borrow.
 */
#include "framework/EventArguments.h"

#include <oleauto.h>

const VARIANT& Dereferenced(const VARIANT& argument)
{
    const VARIANT* value = &argument;
    // Stops at a null reference and returns the variant holding it, whose by-reference type every
    // reader rejects.
    while (V_VT(value) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(value) != nullptr) {
        value = V_VARIANTREF(value);
    }
    return *value;
}

std::wstring StringArgument(const VARIANT& argument)
{
    const VARIANT& value = Dereferenced(argument);
    const BSTR text = V_VT(&value) == VT_BSTR                                                 ? V_BSTR(&value)
                      : V_VT(&value) == (VT_BYREF | VT_BSTR) && V_BSTRREF(&value) != nullptr ? *V_BSTRREF(&value)
                                                                                               : nullptr;
    // Copies by the stored length, so embedded nulls are kept; a null BSTR gives an empty string.
    return text != nullptr ? std::wstring(text, ::SysStringLen(text)) : std::wstring();
}

namespace {
// The argument converted to `type`; an empty variant when it does not convert.
VARIANT Converted(const VARIANT& argument, VARTYPE type)
{
    VARIANT number;
    ::VariantInit(&number);
    // The conversion only reads its source, whatever its signature says.
    auto& value = const_cast<VARIANT&>(Dereferenced(argument));
    // On failure the result is reset to empty, so the caller's type check fails and gives 0; the
    // text "42" gives 42.
    if (FAILED(::VariantChangeType(&number, &value, 0, type))) {
        ::VariantInit(&number);
    }
    return number;
}
} // namespace

DWORD NumberArgument(const VARIANT& argument)
{
    const VARIANT number = Converted(argument, VT_UI4);
    // A negative number does not fit VT_UI4, so it fails to convert and reads as 0.
    return V_VT(&number) == VT_UI4 ? V_UI4(&number) : 0;
}

LONG SignedNumberArgument(const VARIANT& argument)
{
    const VARIANT number = Converted(argument, VT_I4);
    return V_VT(&number) == VT_I4 ? V_I4(&number) : 0;
}

std::vector<BYTE> BytesArgument(const VARIANT& argument)
{
    const VARIANT& value = Dereferenced(argument);
    if (V_VT(&value) != (VT_ARRAY | VT_UI1) || V_ARRAY(&value) == nullptr) {
        return {};
    }
    SAFEARRAY* array = V_ARRAY(&value);
    LONG lower = 0;
    LONG upper = -1;
    void* data = nullptr;
    if (::SafeArrayGetDim(array) != 1 || FAILED(::SafeArrayGetLBound(array, 1, &lower)) ||
        FAILED(::SafeArrayGetUBound(array, 1, &upper)) || FAILED(::SafeArrayAccessData(array, &data))) {
        return {};
    }
    const auto* bytes = static_cast<const BYTE*>(data);
    // The element count is upper - lower + 1, so bounds 0 and 3 give 4 bytes.
    std::vector<BYTE> result(bytes, bytes + (upper - lower + 1));
    ::SafeArrayUnaccessData(array);
    return result;
}

VARIANT_BOOL* BoolReferenceArgument(const VARIANT& argument)
{
    const VARIANT& value = Dereferenced(argument);
    // The pointer aims into the caller's variant, and writing through it hands the flag back to
    // the event source.
    return V_VT(&value) == (VT_BYREF | VT_BOOL) ? V_BOOLREF(&value) : nullptr;
}

IDispatch* DispatchArgument(const VARIANT& argument)
{
    const VARIANT& value = Dereferenced(argument);
    if (V_VT(&value) == VT_DISPATCH) {
        return V_DISPATCH(&value);
    }
    // A null reference slot gives null instead of being read.
    return V_VT(&value) == (VT_BYREF | VT_DISPATCH) && V_DISPATCHREF(&value) != nullptr ? *V_DISPATCHREF(&value)
                                                                                           : nullptr;
}

IDispatch** DispatchReferenceArgument(const VARIANT& argument)
{
    const VARIANT& value = Dereferenced(argument);
    // The slot is returned even when it holds null, so a handler can store an object in it.
    return V_VT(&value) == (VT_BYREF | VT_DISPATCH) ? V_DISPATCHREF(&value) : nullptr;
}

const VARIANT* PositionalArgument(const DISPPARAMS& params, UINT position)
{
    // A null array, or a position at or past the count, gives null, and the argument reads as
    // absent.
    if (params.rgvarg == nullptr || position >= params.cArgs) {
        return nullptr;
    }
    // The arguments are stored in reverse: with three of them, position 0 is rgvarg[2] and
    // position 2 is rgvarg[0].
    return &params.rgvarg[params.cArgs - 1 - position];
}
