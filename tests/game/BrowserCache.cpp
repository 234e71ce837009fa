/*
 * Fills and reads the real WinINet URL cache. Entries are created, given a small file and
 * committed; cookies get an expiry so they persist. The cache is listed as a map from source URL
 * to entry type, and the delete helper walks that map.
 */
#include "BrowserCache.h"

#include <wininet.h>

#include <vector>

namespace gametest {

bool AddCacheEntry(const std::wstring& url, DWORD entryType)
{
    wchar_t file[MAX_PATH] = {};
    if (!::CreateUrlCacheEntryW(url.c_str(), 0, L"htm", file, 0)) {
        return false;
    }
    HANDLE handle = ::CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(handle, "<html></html>", 13, &written, nullptr);
    ::CloseHandle(handle);
    const FILETIME never{};
    return ::CommitUrlCacheEntryW(url.c_str(), file, never, never, entryType, nullptr, 0, L"htm", nullptr);
}

bool AddCookie(const std::wstring& url, const std::wstring& name)
{
    const std::wstring data = L"value; expires=Sat, 01-Jan-2050 00:00:00 GMT";
    return ::InternetSetCookieW(url.c_str(), name.c_str(), data.c_str());
}

std::map<std::wstring, DWORD> CacheEntries()
{
    std::map<std::wstring, DWORD> entries;
    // One 64 KB buffer holds one entry with its strings. The size is reset before each next call
    // because the call rewrites it.
    std::vector<BYTE> buffer(64 * 1024);
    DWORD size = static_cast<DWORD>(buffer.size());
    auto* entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOW*>(buffer.data());
    HANDLE find = ::FindFirstUrlCacheEntryW(nullptr, entry, &size);
    if (find == nullptr) {
        return entries;
    }
    do {
        entries[entry->lpszSourceUrlName] = entry->CacheEntryType;
        size = static_cast<DWORD>(buffer.size());
    } while (::FindNextUrlCacheEntryW(find, entry, &size));
    ::FindCloseUrlCache(find);
    return entries;
}

void DeleteEveryEntry()
{
    // CacheEntries closes its search before returning, so no deletion runs during an enumeration.
    for (const auto& [url, type] : CacheEntries()) {
        ::DeleteUrlCacheEntryW(url.c_str());
    }
}

} // namespace gametest
