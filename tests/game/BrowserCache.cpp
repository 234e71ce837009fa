#include "BrowserCache.h"

#include <wininet.h>

#include <vector>

namespace gametest {

namespace {
const wchar_t kShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
} // namespace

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
    for (const auto& [url, type] : CacheEntries()) {
        ::DeleteUrlCacheEntryW(url.c_str());
    }
}

CacheFolderRedirect::CacheFolderRedirect(const std::wstring& folder)
{
    wchar_t previous[MAX_PATH] = {};
    DWORD size = sizeof(previous);
    m_hadPrevious = ::RegGetValueW(HKEY_CURRENT_USER, kShellFolders, L"Cache", RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ |
                                   RRF_NOEXPAND, nullptr, previous, &size) == ERROR_SUCCESS;
    m_previous = previous;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, L"Cache", REG_EXPAND_SZ, folder.c_str(),
                      static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
}

CacheFolderRedirect::~CacheFolderRedirect()
{
    if (m_hadPrevious) {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, L"Cache", REG_EXPAND_SZ, m_previous.c_str(),
                          static_cast<DWORD>((m_previous.size() + 1) * sizeof(wchar_t)));
    } else {
        ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kShellFolders, L"Cache");
    }
}

} // namespace gametest
