/*
 * Normalises the folder once and each protected entry per test, then rejects volume roots and any
 * folder equal to or above a protected one.
 */
#include "game/CoversProtectedFolder.h"

#include <algorithm>

#include "game/ComparablePath.h"

namespace {

// A comparable path that names a volume and nothing in it: "C:", "\\SERVER\SHARE", "VOLUME{...}".
bool IsVolumeRoot(const std::wstring& path)
{
    const bool network = path.starts_with(L"\\\\");
    // Counts segments: "C:" gives 1 and "\\SRV\SHARE" gives 3+1-2 = 2, both roots; "C:\A" gives 2,
    // not a root.
    const auto names = std::count(path.begin(), path.end(), L'\\') + 1 - (network ? 2 : 0);
    return path.empty() || names <= (network ? 2 : 1);
}

bool IsSameOrAbove(const std::wstring& folder, const std::wstring& other)
{
    // The separator check keeps "C:\AB" from counting as above "C:\ABC".
    return other.starts_with(folder) && (other.size() == folder.size() || other[folder.size()] == L'\\');
}

} // namespace

bool CoversProtectedFolder(const std::wstring& folder, const std::vector<std::wstring>& protectedFolders)
{
    const std::wstring path = ComparablePath(folder);
    return IsVolumeRoot(path) || std::any_of(protectedFolders.begin(), protectedFolders.end(),
                                             [&](const std::wstring& kept) { return IsSameOrAbove(path, ComparablePath(kept)); });
}
