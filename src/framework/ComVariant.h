// Owning holder of one VARIANT, with the few kinds of value the browser's methods take.
#pragma once

#include <oaidl.h>
#include <oleauto.h>

#include <cstddef>
#include <utility>

class ComVariant {
public:
    ComVariant() { ::VariantInit(&m_value); }
    ComVariant(ComVariant&& other) noexcept : ComVariant() { std::swap(m_value, other.m_value); }
    ComVariant& operator=(ComVariant&& other) noexcept
    {
        std::swap(m_value, other.m_value);
        return *this;
    }
    ComVariant(const ComVariant&) = delete;
    ComVariant& operator=(const ComVariant&) = delete;
    ~ComVariant() { ::VariantClear(&m_value); }

    static ComVariant Long(LONG value);
    // A null text gives an empty variant: the browser reads that as "not given".
    static ComVariant String(const wchar_t* text);
    // A one-dimensional byte array; null data gives an empty variant.
    static ComVariant Bytes(const void* data, std::size_t length);

    VARIANT* Get() { return &m_value; }
    const VARIANT& Value() const { return m_value; }

private:
    VARIANT m_value;
};
