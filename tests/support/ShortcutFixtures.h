// Shell-folder fixtures for the shortcut and start-up suites: a redirected Desktop, and reading
// shortcuts back through the shell's own link object.
#pragma once

#include <windows.h>

#include <string>

#include "support/UserValueOverride.h"

namespace testsupport {

// Points the current user's Desktop at `folder` while it lives; the previous setting returns.
class DesktopRedirect : public testsupport::UserValueOverride {
public:
    explicit DesktopRedirect(const std::wstring& folder)
        : UserValueOverride(testsupport::userShellFolders, L"Desktop", folder)
    {
    }
};

// Deletes the file when it goes, whether or not the test created it.
class FileRemover {
public:
    explicit FileRemover(std::wstring path) : m_path(std::move(path)) {}
    ~FileRemover() { ::DeleteFileW(m_path.c_str()); }
    FileRemover(const FileRemover&) = delete;
    FileRemover& operator=(const FileRemover&) = delete;

private:
    std::wstring m_path;
};

// Whether a new file can be created in the folder; the probe file is removed again.
bool CanCreateFileIn(const std::wstring& folder);

std::wstring ModulePath();
std::wstring CurrentDesktop();
bool FileExists(const std::wstring& path);
// The target path stored in the shortcut file, empty when it cannot be read.
std::wstring ShortcutTarget(const std::wstring& shortcutPath);

} // namespace testsupport
