// A program the benchmark starts and watches from outside: ended (by force only when it does not
// end by itself in time) and closed with the object.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

class Child {
public:
    explicit Child(std::wstring commandLine);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    bool Running() const { return m_process.hProcess != nullptr; }
    DWORD Id() const { return m_process.dwProcessId; }
    HANDLE Handle() const { return m_process.hProcess; }
    double Started() const { return m_started; }
    bool WaitForExit() const;

private:
    PROCESS_INFORMATION m_process{};
    double m_started = 0;
};

// The client built beside the benchmarks.
std::wstring BuiltClient();

} // namespace bench
