#include "game/CacheCleaning.h"

#include <shlobj.h>
#include <wininet.h>

#include <memory>
#include <vector>

namespace {

struct UrlCacheFindCloser {
    void operator()(HANDLE find) const { ::FindCloseUrlCache(find); }
};
using UrlCacheFind = std::unique_ptr<void, UrlCacheFindCloser>;

struct FileFindCloser {
    void operator()(HANDLE find) const { ::FindClose(find); }
};
using FileFind = std::unique_ptr<void, FileFindCloser>;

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

bool IsDotEntry(const wchar_t* name)
{
    return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0;
}

void ClearReadOnly(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }
}

void SweepEntry(const std::wstring& folder, const WIN32_FIND_DATAW& entry)
{
    if (IsDotEntry(entry.cFileName) || _wcsicmp(entry.cFileName, L"desktop.ini") == 0) {
        return;
    }
    // Removing through a link would reach the files it points to, outside the cache folder.
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        return;
    }
    const std::wstring full = folder + L"\\" + entry.cFileName;
    ClearReadOnly(full);
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        SweepFolder(full);
        ::RemoveDirectoryW(full.c_str());
    } else {
        ::DeleteFileW(full.c_str());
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

BOOL SweepFolder(const std::wstring& path)
{
    WIN32_FIND_DATAW entry{};
    HANDLE first = ::FindFirstFileW((path + L"\\*.*").c_str(), &entry);
    if (first == INVALID_HANDLE_VALUE) {
        return FALSE;
    }
    FileFind find(first);
    do {
        SweepEntry(path, entry);
    } while (::FindNextFileW(find.get(), &entry));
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
