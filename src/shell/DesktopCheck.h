// Start-up's last step: a shortcut to the client on the Desktop, except when the client itself
// lies directly in the Desktop folder (a shortcut beside its own target would only clutter it).
#pragma once

#include <string>

// Whether `path` names an entry directly inside `folder`. Exact and case-sensitive: a folder
// that differs only in letter case counts as another folder.
bool LiesDirectlyIn(const std::wstring& folder, const std::wstring& path);

// Writes the Desktop shortcut unless the running executable lies directly in the Desktop
// folder. Without a Desktop folder, nothing happens.
void CheckDesktopShortcut();
