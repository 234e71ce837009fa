#include "TempTree.h"

#include <gtest/gtest.h>

#include "support/UnixCommand.h"

namespace gametest {

namespace {
void CreateFolders(const std::wstring& path)
{
    for (size_t slash = path.find(L'\\', 3); slash != std::wstring::npos; slash = path.find(L'\\', slash + 1)) {
        ::CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    }
    ::CreateDirectoryW(path.c_str(), nullptr);
}
} // namespace

void TempTree::File(const std::wstring& relative, DWORD attributes) const
{
    const std::wstring path = Path(relative);
    CreateFolders(path.substr(0, path.rfind(L'\\')));
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot create file";
    DWORD written = 0;
    ::WriteFile(file, "cached", 6, &written, nullptr);
    ::CloseHandle(file);
    ::SetFileAttributesW(path.c_str(), attributes);
}

void TempTree::Folder(const std::wstring& relative) const { CreateFolders(Path(relative)); }

bool TempTree::Exists(const std::wstring& relative) const
{
    return ::GetFileAttributesW(Path(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool MakeUnixLink(const std::wstring& target, const std::wstring& link)
{
    using testsupport::ShellQuoted;
    using testsupport::UnixPathOf;
    return testsupport::RunUnixCommand(L"ln -s " + ShellQuoted(UnixPathOf(target)) + L" " +
                                       ShellQuoted(UnixPathOf(link))) &&
           ::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool RemoveUnixLink(const std::wstring& link)
{
    return testsupport::RunUnixCommand(L"rm -f " + testsupport::ShellQuoted(testsupport::UnixPathOf(link))) &&
           ::GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES;
}

} // namespace gametest
