#include "shell/DesktopCheck.h"

#include <windows.h>

#include <shlobj.h>

#include "shell/DesktopShortcut.h"

bool LiesDirectlyIn(const std::wstring& folder, const std::wstring& path)
{
    return DirectoryOf(path) == folder;
}

void CheckDesktopShortcut()
{
    wchar_t desktop[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, desktop))) {
        return;
    }
    wchar_t executable[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, executable, MAX_PATH);
    if (!LiesDirectlyIn(desktop, executable)) {
        EnsureDesktopShortcut();
    }
}
