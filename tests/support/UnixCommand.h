// Unix commands from a test running under wine, for what the Windows side cannot do there:
// permissions of folders, executable scripts.
#pragma once

#include <string>

namespace testsupport {

// The Unix path of a Windows path; empty when wine cannot map it.
std::wstring UnixPathOf(const std::wstring& windowsPath);
// Runs `command` with /bin/sh and waits up to `timeoutMs` for it to finish. Paths in it must be
// Unix paths, quoted for the shell. False when it could not be started or did not finish.
bool RunUnixCommand(const std::wstring& command, unsigned timeoutMs = 10000);
// Single quotes for the shell around `text`.
std::wstring ShellQuoted(const std::wstring& text);

} // namespace testsupport
