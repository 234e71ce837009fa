// Where the file system says a file or folder really lives, links and short names resolved.
#pragma once

#include <windows.h>

#include <string>

// The final path of an open file or folder, in its long form ("\\?\C:\..."); empty when the
// file system cannot say.
std::wstring FinalPathOf(HANDLE handle);

// The final path of what `path` leads to; empty when it cannot be opened.
std::wstring FinalPathOf(const std::wstring& path);
