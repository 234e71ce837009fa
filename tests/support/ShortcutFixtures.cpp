/*
 * Helpers for the shortcut suites. They check whether a folder is writable, find the running
 * executable and the current Desktop folder, and read a shortcut's stored target through the shell
 * link object loaded via its IPersistFile interface.
 */
#include "support/ShortcutFixtures.h"

#include <shlobj.h>

#include "framework/ComPtr.h"

namespace testsupport {

bool CanCreateFileIn(const std::wstring& folder)
{
    const std::wstring probe = folder + L"\\probe.tmp";
    // With CREATE_NEW and no sharing, this fails if probe.tmp already exists, so a leftover probe
    // makes the folder count as not writable.
    HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    ::DeleteFileW(probe.c_str());
    return true;
}

std::wstring ModulePath()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

std::wstring CurrentDesktop()
{
    wchar_t path[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool FileExists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring ShortcutTarget(const std::wstring& shortcutPath)
{
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.PutVoid())) ||
        FAILED(link.As(file)) || FAILED(file->Load(shortcutPath.c_str(), STGM_READ))) {
        return {};
    }
    wchar_t target[MAX_PATH] = {};
    // SLGP_RAWPATH returns the path as stored, without expanding environment variables.
    link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    return target;
}

} // namespace testsupport
