// Starting programs of the machine that runs wine, such as xdotool, from inside a test.
#pragma once

#include <string>

namespace testsupport {

// Starts `commandLine` (Unix paths) with the test's X display. Wine gives no handle to wait on:
// callers poll for the program's effect.
bool StartHostProgram(const std::wstring& commandLine);

} // namespace testsupport
