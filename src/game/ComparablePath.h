// One spelling for every way of writing the same full path, so that two paths can be compared
// as strings.
#pragma once

#include <string>

// `path` with forward slashes turned back, the long-path prefix (and its UNC form) dropped,
// trailing separators dropped and letters in upper case, as the file system compares names:
// "\\?\c:\Users\Me\" and "C:/USERS/me" give the same. Dot segments and short (8.3) names are
// not resolved: compare final paths where those matter.
std::wstring ComparablePath(std::wstring path);
