/*
 * Normalises a path string in order: separators, long-path prefix, doubled separators, trailing
 * separators, invariant upper case.
 */
#include "game/ComparablePath.h"

#include <windows.h>

#include <algorithm>

namespace {

std::wstring UpperCase(const std::wstring& text)
{
    if (text.empty()) {
        return text;
    }
    std::wstring upper(text.size(), L'\0');
    // Invariant-locale mapping; it returns the count written, and 0 on failure empties the result.
    const int length = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.c_str(), static_cast<int>(text.size()),
                                       upper.data(), static_cast<int>(upper.size()), nullptr, nullptr, 0);
    upper.resize(static_cast<size_t>(length));
    return upper;
}

} // namespace

std::wstring ComparablePath(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'/', L'\\');
    if (path.starts_with(L"\\\\?\\UNC\\")) {
        // Example: "\\?\UNC\srv\share" loses its six characters from index 2 and becomes
        // "\\srv\share".
        path.erase(2, 6);
    } else if (path.starts_with(L"\\\\?\\")) {
        path.erase(0, 4);
    }
    // Doubled separators name the same folder ("C:\a\\b" is "C:\a\b"); a network path starts with two.
    const auto twice = [](wchar_t a, wchar_t b) { return a == L'\\' && b == L'\\'; };
    // Starting past a leading pair keeps a network prefix intact.
    const size_t start = path.starts_with(L"\\\\") ? 2 : 0;
    path.erase(std::unique(path.begin() + static_cast<std::ptrdiff_t>(start), path.end(), twice), path.end());
    // "C:\" becomes "C:"; a path of separators only becomes empty.
    while (!path.empty() && path.back() == L'\\') {
        path.pop_back();
    }
    return UpperCase(path);
}
