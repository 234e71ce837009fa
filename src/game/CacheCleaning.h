// Emptying the browser component's cache: the URL-cache entries (cookies excepted), then whatever
// files and folders remain under the browser-cache folder. Nothing is reported; what cannot be
// deleted stays.
#pragma once

#include <windows.h>

#include <string>

// Deletes every URL-cache entry that is not a cookie. FALSE when the enumeration cannot start
// (an empty cache among others).
BOOL ClearUrlCache();

// Deletes the contents of `path` depth first, except files named "desktop.ini" in any letter case
// and the folders that keep one. The folder itself stays. Links (junctions, symbolic links) are
// left in place and never followed: their targets lie outside the cache. FALSE when `path`
// cannot be listed.
BOOL SweepFolder(const std::wstring& path);

// ClearUrlCache, then SweepFolder on the browser-cache folder when the shell names one.
void CleanBrowserCache();
