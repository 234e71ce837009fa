/*
 * Cuts a text to a unit limit without splitting a surrogate pair.
 */
#include "shell/TipText.h"

namespace {
bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
} // namespace

std::wstring TipText(const std::wstring& text, std::size_t limit)
{
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    // With limit 3 and a pair at units 2 and 3, end drops to 2.
    if (end > 0 && IsHighSurrogate(text[end - 1])) {
        --end;
    }
    return text.substr(0, end);
}
