#include "shell/ClientPaths.h"

#include <windows.h>

#include <shlobj.h>

namespace {
// The longest path the system's file functions accept.
constexpr DWORD longestPath = 32768;
} // namespace

std::wstring ExecutablePath()
{
    // A full buffer means the path was cut: ask again with more room.
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::wstring path(capacity, L'\0');
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), capacity);
        if (length < capacity || capacity >= longestPath) {
            path.resize(length < capacity ? length : 0);
            return path;
        }
    }
}

bool DesktopFolder(std::wstring& folder)
{
    // Shell folders are never longer than MAX_PATH: the call takes no buffer size.
    wchar_t path[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, path))) {
        return false;
    }
    folder = path;
    return true;
}
