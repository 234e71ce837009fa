// Saves what the screen shows, as a PNG, so a person can look at what a test drew.
#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

// Writes the screen area `area` to `path` (relative to the working directory, folders made as
// needed). Needs GDI+ running. False when nothing was written.
bool SaveScreenshot(const RECT& area, const std::wstring& path);

} // namespace testsupport
