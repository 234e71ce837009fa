// Reading the arguments of a browser event. The control passes some by value and some as a
// reference to a variant that holds the value; posted data even comes as a reference to such a
// reference. The readers follow every level and give an empty value for anything else.
#pragma once

#include <oaidl.h>

#include <string>
#include <vector>

// The variant that finally holds the value.
const VARIANT& Dereferenced(const VARIANT& argument);

std::wstring StringArgument(const VARIANT& argument);
DWORD NumberArgument(const VARIANT& argument);
// A signed number; a VARIANT_BOOL reads as 0 or -1.
LONG SignedNumberArgument(const VARIANT& argument);
std::vector<BYTE> BytesArgument(const VARIANT& argument);
// The flag the handler writes back; null unless the argument is a reference to a VARIANT_BOOL.
VARIANT_BOOL* BoolReferenceArgument(const VARIANT& argument);
// The object an event names (such as the frame it happened in), borrowed; null unless the
// argument is an IDispatch pointer.
IDispatch* DispatchArgument(const VARIANT& argument);
// The slot a handler hands an object back in; null unless the argument is a reference to an
// IDispatch pointer.
IDispatch** DispatchReferenceArgument(const VARIANT& argument);

// Argument `position` (0 = first in the event's signature) of `params`, which lists its
// arguments last first; null when the event carries fewer.
const VARIANT* PositionalArgument(const DISPPARAMS& params, UINT position);
