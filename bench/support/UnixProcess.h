// CPU times of other programs, read from outside. wine reports none for other processes, so they
// are read from the Unix process behind each one (/proc through wine's Z: drive).
#pragma once

#include <string>

namespace bench {

// The Unix process behind a child: the one whose command line starts with `program` (as wine
// started it, a Windows path) followed by `argument` when one is given. 0 when none is found.
int UnixProcessOf(const std::wstring& program, const std::wstring& argument);

// User and system time of a Unix process so far, in milliseconds (clock ticks of 10 ms).
double UnixCpuMs(int pid);

// The CPU time a Unix process takes while this one sleeps `ms` milliseconds.
double CpuMsWhileSleeping(int pid, unsigned ms);

} // namespace bench
