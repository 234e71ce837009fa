/*
 * Checks the length first, then compares the address's last characters with the marker,
 * lower-casing only A-Z.
 */
#include "edition/EndsInMarker.h"

#include <algorithm>

namespace {
wchar_t LowerAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }
} // namespace

bool EndsInMarker(const std::wstring& address, const std::wstring& marker, MarkerAlone alone)
{
    // DoesNotCount needs at least one character before the marker, so an address that is only the
    // marker is too short.
    const std::size_t shortest = alone == MarkerAlone::Counts ? marker.size() : marker.size() + 1;
    if (address.size() < shortest) {
        return false;
    }
    const auto tail = address.end() - static_cast<std::ptrdiff_t>(marker.size());
    return std::equal(tail, address.end(), marker.begin(), [](wchar_t a, wchar_t m) { return LowerAscii(a) == m; });
}
