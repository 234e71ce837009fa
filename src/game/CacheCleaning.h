// Emptying the browser component's cache: the URL-cache entries (cookies excepted), then whatever
// files and folders remain under the browser-cache folder. Nothing is reported; what cannot be
// deleted stays.
#pragma once

#include <windows.h>

// Deletes every URL-cache entry that is not a cookie. FALSE when the enumeration cannot start
// (an empty cache among others).
BOOL ClearUrlCache();

// ClearUrlCache, then SweepFolder on the browser-cache folder when the shell names one.
void CleanBrowserCache();
