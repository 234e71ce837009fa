// Reading browser event arguments in every layout the control uses for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ComVariant.h"
#include "framework/EventArguments.h"
#include "support/VariantReference.h"

namespace {

using testsupport::DispatchReferenceTo;
using testsupport::ReferenceTo;

TEST(EventArguments, StringsAreReadByValueByReferenceAndThroughVariantReferences)
{
    // The BSTR is owned by `text`; the reference variants below only point at it and free nothing.
    ComVariant text = ComVariant::String(L"http://h/a");
    VARIANT once = ReferenceTo(*text.Get());
    // `twice` refers to `once`, which refers to `text`'s variant, so reading it follows two levels
    // of reference.
    VARIANT twice = ReferenceTo(once);
    // A copy of the pointer, not of the string: bstrReference points at this local, which in turn
    // points at the BSTR `text` owns.
    BSTR raw = V_BSTR(text.Get());
    VARIANT bstrReference;
    ::VariantInit(&bstrReference);
    V_VT(&bstrReference) = VT_BYREF | VT_BSTR;
    V_BSTRREF(&bstrReference) = &raw;
    VARIANT nullReference;
    ::VariantInit(&nullReference);
    V_VT(&nullReference) = VT_BYREF | VT_BSTR;
    // A by-reference BSTR whose pointer is null must read as an empty string, not be followed.
    V_BSTRREF(&nullReference) = nullptr;
    VARIANT nullText;
    ::VariantInit(&nullText);
    V_VT(&nullText) = VT_BSTR;
    V_BSTR(&nullText) = nullptr;
    ComVariant number = ComVariant::Long(7);
    ComVariant empty;

    // Each row carries its layout name, which is streamed into the failure message so a failing
    // row can be identified.
    const struct {
        const char* layout;
        const VARIANT* argument;
        std::wstring expected;
    } cases[] = {
        {"by value", text.Get(), L"http://h/a"},
        {"reference to a variant", &once, L"http://h/a"},
        {"reference to a reference", &twice, L"http://h/a"},
        {"reference to a BSTR", &bstrReference, L"http://h/a"},
        {"null BSTR", &nullText, L""},
        {"null reference to a BSTR", &nullReference, L""},
        {"a number", number.Get(), L""},
        {"empty", empty.Get(), L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringArgument(*c.argument), c.expected) << c.layout;
    }
}

TEST(EventArguments, StringsKeepEmbeddedCharactersAndTheirLength)
{
    ComVariant text;
    V_VT(text.Get()) = VT_BSTR;
    // SysAllocStringLen copies exactly 3 characters, the embedded null included, and records
    // length 3; the expected string is built with an explicit length because one built from the
    // literal alone would stop at the null.
    V_BSTR(text.Get()) = ::SysAllocStringLen(L"a\0b", 3);
    EXPECT_EQ(StringArgument(text.Value()), std::wstring(L"a\0b", 3));
}

TEST(EventArguments, NumbersAreConvertedFromWhateverTheControlPasses)
{
    ComVariant i4 = ComVariant::Long(0x40);
    VARIANT i4Reference = ReferenceTo(*i4.Get());
    ComVariant i2;
    V_VT(i2.Get()) = VT_I2;
    V_I2(i2.Get()) = 12;
    ComVariant text = ComVariant::String(L"x");
    ComVariant empty;

    const struct {
        const char* layout;
        const VARIANT* argument;
        DWORD expected;
    } cases[] = {
        {"VT_I4", i4.Get(), 0x40},
        {"reference to VT_I4", &i4Reference, 0x40},
        {"VT_I2", i2.Get(), 12},
        {"not a number", text.Get(), 0},
        {"empty", empty.Get(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberArgument(*c.argument), c.expected) << c.layout;
    }
}

TEST(EventArguments, SignedNumbersKeepTheirSignAndFlagsReadAsMinusOne)
{
    ComVariant negative = ComVariant::Long(-120);
    VARIANT negativeReference = ReferenceTo(*negative.Get());
    ComVariant flag;
    V_VT(flag.Get()) = VT_BOOL;
    V_BOOL(flag.Get()) = VARIANT_TRUE;
    ComVariant text = ComVariant::String(L"x");

    const struct {
        const char* layout;
        const VARIANT* argument;
        LONG expected;
    } cases[] = {
        {"negative VT_I4", negative.Get(), -120},
        {"reference to a negative VT_I4", &negativeReference, -120},
        {"VARIANT_TRUE", flag.Get(), -1},
        {"not a number", text.Get(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SignedNumberArgument(*c.argument), c.expected) << c.layout;
    }
}

TEST(EventArguments, TheNewWindowSlotIsOnlyTakenAsAReferenceToADispatchPointer)
{
    // The caller's out-parameter: the reader must return its address so that a handler can store a
    // dispatch pointer for the new window in it.
    IDispatch* slot = nullptr;
    VARIANT reference = DispatchReferenceTo(slot);
    VARIANT wrapped = ReferenceTo(reference);
    VARIANT byValue;
    ::VariantInit(&byValue);
    V_VT(&byValue) = VT_DISPATCH;
    V_DISPATCH(&byValue) = nullptr;

    EXPECT_EQ(DispatchReferenceArgument(reference), &slot);
    EXPECT_EQ(DispatchReferenceArgument(wrapped), &slot);
    // A dispatch pointer passed by value has no slot behind it to write into, so the reader gives
    // null.
    EXPECT_EQ(DispatchReferenceArgument(byValue), nullptr);
}

TEST(EventArguments, PostedDataIsReadThroughTheDoubleReference)
{
    const char body[] = "user=a&pass=b";
    // sizeof counts the terminating null, so sizeof(body) - 1 gives the 13 bytes of the text.
    ComVariant bytes = ComVariant::Bytes(body, sizeof(body) - 1);
    VARIANT inner = ReferenceTo(*bytes.Get());
    VARIANT outer = ReferenceTo(inner);
    ComVariant none;
    VARIANT noneInner = ReferenceTo(*none.Get());
    // An empty variant behind two references must read as no bytes.
    VARIANT noneOuter = ReferenceTo(noneInner);
    ComVariant zeroLength = ComVariant::Bytes(body, 0);
    ComVariant text = ComVariant::String(L"user=a");

    const std::vector<BYTE> expected(body, body + sizeof(body) - 1);
    EXPECT_EQ(BytesArgument(outer), expected);
    EXPECT_EQ(BytesArgument(*bytes.Get()), expected);
    EXPECT_TRUE(BytesArgument(noneOuter).empty());
    EXPECT_TRUE(BytesArgument(*zeroLength.Get()).empty());
    EXPECT_TRUE(BytesArgument(*text.Get()).empty());
}

TEST(EventArguments, TheCancelFlagIsOnlyTakenAsAReferenceToABool)
{
    VARIANT_BOOL flag = VARIANT_FALSE;
    VARIANT reference;
    ::VariantInit(&reference);
    V_VT(&reference) = VT_BYREF | VT_BOOL;
    V_BOOLREF(&reference) = &flag;
    VARIANT wrapped = ReferenceTo(reference);
    ComVariant byValue;
    V_VT(byValue.Get()) = VT_BOOL;
    V_BOOL(byValue.Get()) = VARIANT_FALSE;

    EXPECT_EQ(BoolReferenceArgument(reference), &flag);
    EXPECT_EQ(BoolReferenceArgument(wrapped), &flag);
    // Writing to a by-value flag would not reach the caller, so only a reference to a bool is
    // accepted.
    EXPECT_EQ(BoolReferenceArgument(byValue.Value()), nullptr);
}

TEST(EventArguments, PositionsCountFromTheFirstArgumentWhichComesLast)
{
    VARIANT arguments[3];
    for (int i = 0; i < 3; ++i) {
        ::VariantInit(&arguments[i]);
    }
    // Fields in order: argument array, named-argument ids, argument count, named-argument count.
    DISPPARAMS params{arguments, nullptr, 3, 0};
    // The array holds the arguments in reverse, so with 3 arguments position 0 is element 2,
    // position 2 is element 0, and position 3 is out of range and gives null.
    EXPECT_EQ(PositionalArgument(params, 0), &arguments[2]);
    EXPECT_EQ(PositionalArgument(params, 2), &arguments[0]);
    EXPECT_EQ(PositionalArgument(params, 3), nullptr);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // With no arguments and a null array, any position gives null without touching the array.
    EXPECT_EQ(PositionalArgument(none, 0), nullptr);
}

} // namespace
