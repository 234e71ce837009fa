// Stands in for the user's default web browser: wine hands every address opened with
// ShellExecuteW to the program named in its browser setting, here a script that writes the
// address into a file.
#pragma once

#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace logintest {

class DefaultBrowserRecorder {
public:
    DefaultBrowserRecorder();
    ~DefaultBrowserRecorder();
    DefaultBrowserRecorder(const DefaultBrowserRecorder&) = delete;
    DefaultBrowserRecorder& operator=(const DefaultBrowserRecorder&) = delete;

    bool Ready() const { return m_ready; }
    // The addresses opened so far, oldest first.
    std::vector<std::wstring> Opened() const;

private:
    testsupport::ScratchFolder m_folder;
    std::wstring m_log;
    bool m_ready = false;
    bool m_hadSetting = false;
    std::wstring m_previous;
};

} // namespace logintest
