/*
 * Child starts a process from a command line and remembers the counter reading taken just before
 * the start. When destroyed, it waits for the process to end, forces it with exit code 99 once the
 * wait runs out, and closes both handles. BuiltClient derives the client's path from this
 * program's own.
 */
#include "ChildProcess.h"

#include "BenchFigures.h"
#include "shell/ClientPaths.h"

namespace bench {

Child::Child(std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // Read before CreateProcessW, so Started() includes the process's creation.
    m_started = NowMs();
    ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_process);
}

Child::~Child()
{
    if (m_process.hProcess != nullptr) {
        if (!WaitForExit()) {
            ::TerminateProcess(m_process.hProcess, 99);
        }
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }
}

// Waits at most 15 seconds.
bool Child::WaitForExit() const { return ::WaitForSingleObject(m_process.hProcess, 15000) == WAIT_OBJECT_0; }

std::wstring BuiltClient()
{
    std::wstring path = ExecutablePath();
    path.resize(path.rfind(L'\\'));     // bench folder
    // From "C:\build\bench\run.exe" the first cut leaves "C:\build\bench" and this one
    // "C:\build\", giving "C:\build\VantorClient.exe".
    path.resize(path.rfind(L'\\') + 1); // build folder
    return path + L"VantorClient.exe";
}

} // namespace bench
