// Deleting what a cache folder holds, depth first, except the "desktop.ini" files that give
// folders their look in the shell, and the folders that keep one.
#pragma once

#include <windows.h>

#include <string>

// Deletes the contents of `path`: each folder is emptied and then removed before the listing of
// its parent goes on. Files named "desktop.ini" in any letter case stay, and so does every folder
// that still holds something afterwards (such a file, or a file in use). The folder itself stays.
// Links inside it (junctions, symbolic links) are left in place and never followed: whatever they
// point to lies outside the cache and is not touched. Nothing at all is swept, and the result is
// FALSE, when `path` cannot be listed, is itself a link or lies behind one (its final path is not
// its own), or is a volume root, a known folder of the user or the system, or holds one.
BOOL SweepFolder(const std::wstring& path);
