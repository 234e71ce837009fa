// The backstop of the cache sweep: folders that no sweep may empty, whatever the shell names.
#pragma once

#include <string>
#include <vector>

// True when `folder` is a volume root (a drive, a network share, a volume name), is one of
// `protectedFolders` or lies above one of them. Both sides are compared as ComparablePath
// spells them, so `folder` should be a final path and the list should hold final paths too.
bool CoversProtectedFolder(const std::wstring& folder, const std::vector<std::wstring>& protectedFolders);
