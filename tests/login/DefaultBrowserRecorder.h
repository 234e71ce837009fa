// Stands in for the user's default web browser: wine hands every address opened with
// ShellExecuteW to the program named in its browser setting, here a script that writes the
// address into a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "support/UserValueOverride.h"

namespace logintest {

class DefaultBrowserRecorder {
public:
    DefaultBrowserRecorder();
    DefaultBrowserRecorder(const DefaultBrowserRecorder&) = delete;
    DefaultBrowserRecorder& operator=(const DefaultBrowserRecorder&) = delete;

    bool Ready() const { return m_ready; }
    // The addresses opened so far, oldest first.
    std::vector<std::wstring> Opened() const;

private:
    testsupport::ScratchFolder m_folder;
    std::wstring m_log;
    bool m_ready = false;
    // Wine hands addresses to the program named in its browser setting.
    std::optional<testsupport::UserValueOverride> m_setting;
};

} // namespace logintest
