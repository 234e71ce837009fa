// The real WinINet URL cache and the shell's browser-cache folder, as tests fill and inspect them.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "support/UserValueOverride.h"

namespace gametest {

// A cached page of the given entry type, with a small file behind it. True when committed.
bool AddCacheEntry(const std::wstring& url, DWORD entryType);
// A persistent cookie (it has an expiry), which the cache lists as an entry of its own.
bool AddCookie(const std::wstring& url, const std::wstring& name);
// Every entry of the URL cache: source URL to entry type.
std::map<std::wstring, DWORD> CacheEntries();
// Empties the URL cache, cookies included.
void DeleteEveryEntry();

// Points the shell's browser-cache folder somewhere else while it lives.
class CacheFolderRedirect : public testsupport::UserValueOverride {
public:
    explicit CacheFolderRedirect(const std::wstring& folder)
        : UserValueOverride(testsupport::userShellFolders, L"Cache", folder, REG_EXPAND_SZ)
    {
    }
};

} // namespace gametest
