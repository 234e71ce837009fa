/*
 * Lets a test under wine reach the Unix side. It maps Windows paths to Unix ones through wine's
 * exported function, quotes text for sh, and runs a shell command. Completion is detected by
 * polling a marker folder that the command makes read-only as its last act.
 */
#include "support/UnixCommand.h"

#include <windows.h>

#include "support/ScratchFolder.h"

namespace testsupport {

std::wstring UnixPathOf(const std::wstring& windowsPath)
{
    using UnixName = char*(CDECL*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    // The result is empty when the wine export is absent, as on plain Windows, or when it cannot
    // map the path.
    char* name = unixName != nullptr ? unixName(windowsPath.c_str()) : nullptr;
    if (name == nullptr) {
        return {};
    }
    wchar_t wide[MAX_PATH * 4] = {};
    ::MultiByteToWideChar(CP_UTF8, 0, name, -1, wide, MAX_PATH * 4);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return wide;
}

std::wstring ShellQuoted(const std::wstring& text)
{
    std::wstring quoted = L"'";
    for (wchar_t c : text) {
        // Each single quote closes the quoted run, adds an escaped quote and reopens it, so it's
        // becomes 'it'\''s'.
        quoted += c == L'\'' ? std::wstring(L"'\\''") : std::wstring(1, c);
    }
    return quoted + L"'";
}

bool RunUnixCommand(const std::wstring& command, unsigned timeoutMs)
{
    // wine hands out no waitable handle for a Unix process. The command therefore ends by
    // taking the write permission from a marker folder, which wine reports as read-only.
    ScratchFolder marker;
    const std::wstring script = command + L" && chmod a-w " + ShellQuoted(UnixPathOf(marker.Path()));
    std::wstring commandLine = L"/bin/sh -c \"";
    for (wchar_t c : script) {
        // Double quotes get a backslash, so the whole script stays one argument inside the outer
        // double quotes.
        commandLine += c == L'"' ? std::wstring(L"\\\"") : std::wstring(1, c);
    }
    commandLine += L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        return false;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    // chmod runs only after `command` succeeds, so a failing command also ends here as a timeout
    // that returns false.
    while ((::GetFileAttributesW(marker.Path().c_str()) & FILE_ATTRIBUTE_READONLY) == 0) {
        if (::GetTickCount64() >= end) {
            return false;
        }
        ::Sleep(10);
    }
    return true;
}

} // namespace testsupport
