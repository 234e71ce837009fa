#include "game/CacheCleaning.h"

#include <shlobj.h>
#include <wininet.h>

#include <memory>
#include <vector>

#include "game/SweepFolder.h"

namespace {

struct UrlCacheFindCloser {
    void operator()(HANDLE find) const { ::FindCloseUrlCache(find); }
};
using UrlCacheFind = std::unique_ptr<void, UrlCacheFindCloser>;

// A cache entry record of exactly the size the cache interface asked for.
using EntryBuffer = std::vector<BYTE>;

INTERNET_CACHE_ENTRY_INFOW* EntryOf(EntryBuffer& buffer)
{
    return buffer.empty() ? nullptr : reinterpret_cast<INTERNET_CACHE_ENTRY_INFOW*>(buffer.data());
}

// The size of the next entry: the probe fails and stores it, or leaves 0 when there is none.
EntryBuffer ProbeNextEntry(HANDLE find)
{
    DWORD size = 0;
    ::FindNextUrlCacheEntryW(find, nullptr, &size);
    return EntryBuffer(size);
}

void DeleteUnlessCookie(const INTERNET_CACHE_ENTRY_INFOW& entry)
{
    if (!(entry.CacheEntryType & COOKIE_CACHE_ENTRY)) {
        ::DeleteUrlCacheEntryW(entry.lpszSourceUrlName);
    }
}

} // namespace

BOOL ClearUrlCache()
{
    DWORD size = 0;
    ::FindFirstUrlCacheEntryW(nullptr, nullptr, &size);
    EntryBuffer buffer(size);
    UrlCacheFind find(::FindFirstUrlCacheEntryW(nullptr, EntryOf(buffer), &size));
    if (!find) {
        return FALSE;
    }
    do {
        DeleteUnlessCookie(*EntryOf(buffer));
        buffer = ProbeNextEntry(find.get());
        size = static_cast<DWORD>(buffer.size());
    } while (::FindNextUrlCacheEntryW(find.get(), EntryOf(buffer), &size));
    return TRUE;
}

void CleanBrowserCache()
{
    ClearUrlCache();
    wchar_t folder[MAX_PATH] = {};
    if (::SHGetSpecialFolderPathW(nullptr, folder, CSIDL_INTERNET_CACHE, FALSE)) {
        SweepFolder(folder);
    }
}
