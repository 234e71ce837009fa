// What of a text fits a tray record's text field: at most `limit` UTF-16 units, and never half
// of a character. A character outside the basic plane takes two units (a surrogate pair); when
// the limit falls between them, the cut comes before the pair.
#pragma once

#include <cstddef>
#include <string>

// 126 units: the tip field of 128 with room for the null, as the tray has always cut titles.
constexpr std::size_t tipLimit = 126;

std::wstring TipText(const std::wstring& text, std::size_t limit = tipLimit);
