/*
 * Cuts a URL down to its host by trimming one string step by step.
 */
#include "browser/HostOfUrl.h"

std::wstring HostOfUrl(const std::wstring& url)
{
    const size_t scheme = url.find(L"://");
    const size_t start = scheme == std::wstring::npos ? 0 : scheme + 3;
    std::wstring authority = url.substr(start, url.find_first_of(L"/?#\\", start) - start);
    if (const size_t at = authority.rfind(L'@'); at != std::wstring::npos) {
        authority.erase(0, at + 1);
    }
    // A port follows the last colon, except inside an IPv6 address's brackets.
    const size_t colon = authority.rfind(L':');
    if (colon != std::wstring::npos && authority.find(L']', colon) == std::wstring::npos) {
        authority.erase(colon);
    }
    return authority;
}
