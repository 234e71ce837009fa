/*
 * Creates a uniquely named folder under the temporary path when constructed, and deletes it with
 * all its contents on destruction, ignoring any failure.
 */
#include "support/ScratchFolder.h"

#include <windows.h>

#include <filesystem>

namespace testsupport {

ScratchFolder::ScratchFolder()
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // The process id plus this running count keeps apart the folders of parallel test processes
    // and of one process.
    static unsigned counter = 0;
    m_path = std::wstring(temp) + L"vantor-scratch-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
             std::to_wstring(++counter);
    ::CreateDirectoryW(m_path.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace testsupport
