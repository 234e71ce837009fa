// The two paths the client asks the system for: where its executable lies and where the player's
// Desktop is. Asked here only, so that every caller gets whole paths of any length.
#pragma once

#include <string>

// The running executable's full path, however long.
std::wstring ExecutablePath();
// The current user's Desktop folder; false when the system names none.
bool DesktopFolder(std::wstring& folder);
