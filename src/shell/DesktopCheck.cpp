/*
 * Writes the Desktop shortcut only when a Desktop folder is found and the executable's folder
 * string differs from it exactly.
 */
#include "shell/DesktopCheck.h"

#include "shell/ClientPaths.h"
#include "shell/DesktopShortcut.h"

bool LiesDirectlyIn(const std::wstring& folder, const std::wstring& path)
{
    return DirectoryOf(path) == folder;
}

void CheckDesktopShortcut()
{
    std::wstring desktop;
    if (DesktopFolder(desktop) && !LiesDirectlyIn(desktop, ExecutablePath())) {
        EnsureDesktopShortcut();
    }
}
