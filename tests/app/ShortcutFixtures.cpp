/*
 * Test helpers that point the current user's Desktop shell folder at a chosen directory and then
 * read back the module path, the Desktop the shell reports, whether a path exists, and the raw
 * target stored in a shortcut file. DesktopRedirect saves the previous registry value when
 * constructed and puts it back, or deletes it, when destroyed. Redirects therefore have to end in
 * reverse order: a second one made while the first is active would save the first's folder as the
 * value to restore. ShortcutTarget creates a COM object, so the calling thread must already have
 * COM initialised or it returns an empty string.
 */
#include "ShortcutFixtures.h"

#include <shlobj.h>

#include "framework/ComPtr.h"

namespace apptest {

namespace {
const wchar_t shellFoldersKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
const wchar_t desktopValue[] = L"Desktop";
} // namespace

DesktopRedirect::DesktopRedirect(const std::wstring& folder)
{
    // The old value is read with RRF_NOEXPAND so that environment references survive the round
    // trip, and size is given in bytes rather than characters.
    wchar_t previous[1024] = {};
    DWORD size = sizeof(previous);
    m_hadValue = ::RegGetValueW(HKEY_CURRENT_USER, shellFoldersKey, desktopValue, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ |
                                RRF_NOEXPAND, nullptr, previous, &size) == ERROR_SUCCESS;
    // If the read fails, previous stays zeroed and m_previous is empty, so only m_hadValue decides
    // what the destructor does.
    m_previous = previous;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, shellFoldersKey, desktopValue, REG_SZ, folder.c_str(),
                      static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
}

DesktopRedirect::~DesktopRedirect()
{
    // The value is restored as REG_EXPAND_SZ because it was read unexpanded; when there was no
    // value before, deleting it returns the key to how it was.
    if (m_hadValue) {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, shellFoldersKey, desktopValue, REG_EXPAND_SZ, m_previous.c_str(),
                          static_cast<DWORD>((m_previous.size() + 1) * sizeof(wchar_t)));
    } else {
        ::RegDeleteKeyValueW(HKEY_CURRENT_USER, shellFoldersKey, desktopValue);
    }
}

// Creates probe.tmp with CREATE_NEW and deletes it again. Because CREATE_NEW fails when the file
// already exists, a leftover probe makes this return false.
bool CanCreateFileIn(const std::wstring& folder)
{
    const std::wstring probe = folder + L"\\probe.tmp";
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

// SHGFP_TYPE_CURRENT returns the folder as currently configured, so an active DesktopRedirect
// shows up here.
std::wstring CurrentDesktop()
{
    wchar_t path[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool FileExists(const std::wstring& path)
{
    // Any attribute result counts as existing, so a directory also returns true.
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring ShortcutTarget(const std::wstring& shortcutPath)
{
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    // The three calls short-circuit: failing to create the link object, to get its IPersistFile,
    // or to load the file each gives an empty string.
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.PutVoid())) ||
        FAILED(link.As(file)) || FAILED(file->Load(shortcutPath.c_str(), STGM_READ))) {
        return {};
    }
    wchar_t target[MAX_PATH] = {};
    // SLGP_RAWPATH returns the stored path without expanding it, so it can be compared directly
    // with ModulePath().
    link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    return target;
}

} // namespace apptest
