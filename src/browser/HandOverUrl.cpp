#include "browser/HandOverUrl.h"

#include <algorithm>

namespace {
wchar_t LowerAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }
} // namespace

bool IsHandOverUrl(const std::wstring& url, const std::wstring& marker)
{
    if (url.size() <= marker.size()) {
        return false;
    }
    const auto tail = url.end() - static_cast<std::ptrdiff_t>(marker.size());
    return std::equal(tail, url.end(), marker.begin(), [](wchar_t u, wchar_t m) { return LowerAscii(u) == m; });
}
