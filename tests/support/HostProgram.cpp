#include "support/HostProgram.h"

#include <windows.h>

namespace testsupport {

bool StartHostProgram(const std::wstring& commandLine)
{
    // Wine keeps DISPLAY from the programs it starts, so it is handed over explicitly.
    wchar_t display[64] = L"";
    ::GetEnvironmentVariableW(L"DISPLAY", display, ARRAYSIZE(display));
    std::wstring line = L"/usr/bin/env DISPLAY=" + std::wstring(display) + L" " + commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return false;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

} // namespace testsupport
