/*
 * Builds owning variants from a signed number, a copied string or a byte array. Each factory
 * starts from an empty variant and sets its type only once the value is in place, so an early
 * return gives an empty variant.
 */
#include "framework/ComVariant.h"

#include <cstring>

ComVariant ComVariant::Long(LONG value)
{
    ComVariant result;
    V_VT(&result.m_value) = VT_I4;
    V_I4(&result.m_value) = value;
    return result;
}

ComVariant ComVariant::String(const wchar_t* text)
{
    ComVariant result;
    if (text != nullptr) {
        V_VT(&result.m_value) = VT_BSTR;
        V_BSTR(&result.m_value) = ::SysAllocString(text);
    }
    return result;
}

ComVariant ComVariant::Bytes(const void* data, std::size_t length)
{
    ComVariant result;
    if (data == nullptr) {
        return result;
    }
    SAFEARRAY* array = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(length));
    void* bytes = nullptr;
    if (array == nullptr || FAILED(::SafeArrayAccessData(array, &bytes))) {
        if (array != nullptr) {
            ::SafeArrayDestroy(array);
        }
        return result;
    }
    // The array is locked while the bytes are copied in and unlocked before the variant takes it.
    std::memcpy(bytes, data, length);
    ::SafeArrayUnaccessData(array);
    // The variant now owns the array, and VariantClear in its destructor frees it.
    V_VT(&result.m_value) = VT_ARRAY | VT_UI1;
    V_ARRAY(&result.m_value) = array;
    return result;
}
