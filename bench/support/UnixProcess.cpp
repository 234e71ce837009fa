/*
 * Finds the Unix process behind a child by scanning the numbered folders of /proc through wine's
 * Z: drive and comparing each one's NUL-separated command line. Its CPU time comes from the utime
 * and stime fields of its stat file, and CpuMsWhileSleeping takes two such readings around a
 * sleep.
 */
#include "UnixProcess.h"

#include <windows.h>

#include <cwchar>
#include <sstream>

namespace bench {

namespace {
std::string ReadUnixFile(const std::wstring& path)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    // At most 4,096 bytes are read, in a single read.
    std::string text(4096, '\0');
    DWORD read = 0;
    ::ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    ::CloseHandle(file);
    // Cut to what was read; this is an empty string when nothing was read.
    text.resize(read);
    return text;
}
} // namespace

int UnixProcessOf(const std::wstring& program, const std::wstring& argument)
{
    WIN32_FIND_DATAW entry{};
    HANDLE search = ::FindFirstFileW(L"Z:\\proc\\*", &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int found = 0;
    do {
        // Folders such as "self" give 0 and are skipped.
        const int pid = _wtoi(entry.cFileName);
        if (pid <= 0) {
            continue;
        }
        const std::string line = ReadUnixFile(L"Z:\\proc\\" + std::wstring(entry.cFileName) + L"\\cmdline");
        // With program "C:\a.exe" and argument "-x" this is "C:\a.exe\0-x\0", so "-xy" does not
        // match; without an argument it is "C:\a.exe\0", which matches any arguments.
        std::wstring expected = program + L'\0' + argument;
        if (!argument.empty()) {
            expected += L'\0';
        }
        if (std::wstring(line.begin(), line.end()).rfind(expected, 0) == 0) {
            found = pid;
        }
    } while (found == 0 && ::FindNextFileW(search, &entry));
    ::FindClose(search);
    return found;
}

double UnixCpuMs(int pid)
{
    const std::string stat = ReadUnixFile(L"Z:\\proc\\" + std::to_wstring(pid) + L"\\stat");
    const auto end = stat.rfind(')');
    // -1 when the stat file cannot be read or holds no ')'.
    if (end == std::string::npos) {
        return -1;
    }
    // The command name in parentheses may hold spaces, so fields are counted from after the last
    // ')' and its space; the first field there is the state.
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    double ticks = 0;
    for (int i = 0; i < 13 && fields >> field; ++i) {
        // Counting from the state as 0, indexes 11 and 12 are utime and stime.
        if (i == 11 || i == 12) { // utime, stime
            ticks += std::stod(field);
        }
    }
    return ticks * 10;
}

double CpuMsWhileSleeping(int pid, unsigned ms)
{
    const double before = UnixCpuMs(pid);
    ::Sleep(ms);
    return UnixCpuMs(pid) - before;
}

} // namespace bench
