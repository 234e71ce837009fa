// The folders of the player and of the system that a cache sweep must never empty or climb
// above, as this machine names them.
#pragma once

#include <string>
#include <vector>

// The known folders of the user (profile, Desktop, Documents, Downloads, pictures, music,
// videos, the application data roots, ...) and of the system (Windows, both program folders,
// program data, the public folders, ...), each as the shell spells it and as its final path.
std::vector<std::wstring> ProtectedFolders();
