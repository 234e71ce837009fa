/*
 * Builds a scratch folder tree for tests under the temporary folder, and deletes the whole tree
 * when the object goes. File and Folder first create any missing parent folders. Separate helpers
 * use wine's exported path mapping to reach Unix paths. They make or remove symbolic links by
 * starting /bin/ln or /bin/rm, then poll the Windows path until the change shows, because there is
 * no process to wait on.
 */
#include "TempTree.h"

#include <shellapi.h>

#include <gtest/gtest.h>

namespace gametest {

namespace {
void CreateFolders(const std::wstring& path)
{
    // The search starts at index 3, past a drive root such as "C:\", and each prefix is created in
    // turn. "C:\a\b" creates "C:\a", then "C:\a\b". Folders that already exist make the call fail,
    // and that result is ignored.
    for (size_t slash = path.find(L'\\', 3); slash != std::wstring::npos; slash = path.find(L'\\', slash + 1)) {
        ::CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    }
    ::CreateDirectoryW(path.c_str(), nullptr);
}
} // namespace

TempTree::TempTree()
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    static int serial = 0;
    // With process 4120 and the second tree made in that process, the name ends in "sweep-4120-2".
    m_root = std::wstring(temp) + L"sweep-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
    CreateFolders(m_root);
}

TempTree::~TempTree()
{
    // The shell's delete clears read-only files and keeps nothing; links must be gone by now.
    std::wstring from = m_root + L'\0';
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    ::SHFileOperationW(&op);
}

void TempTree::File(const std::wstring& relative, DWORD attributes) const
{
    const std::wstring path = Path(relative);
    CreateFolders(path.substr(0, path.rfind(L'\\')));
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // On failure the assertion returns from File, so nothing is written and no attributes are set.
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

std::string UnixPath(const std::wstring& path)
{
    using UnixFileName = char*(CDECL*)(const wchar_t*);
    const auto unixFileName = reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    // The export is found only under wine; elsewhere the result is an empty string, which the link
    // helpers treat as failure.
    if (unixFileName == nullptr) {
        return {};
    }
    char* name = unixFileName(path.c_str());
    std::string result = name != nullptr ? name : "";
    ::HeapFree(::GetProcessHeap(), 0, name);
    return result;
}

namespace {
// Wine starts Unix programs without a process handle to wait on: the caller polls for the effect.
bool SpawnUnix(const std::string& commandLine)
{
    std::wstring command(commandLine.begin(), commandLine.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return false;
    }
    // Both handles are closed at once, since nothing waits on the process.
    for (HANDLE handle : {process.hThread, process.hProcess}) {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
        }
    }
    return true;
}

bool PollExists(const std::wstring& path, bool exists)
{
    // 500 checks, 10 ms apart, give the change about 5 seconds.
    for (int i = 0; i < 500; ++i) {
        if ((::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) == exists) {
            return true;
        }
        ::Sleep(10);
    }
    return false;
}
} // namespace

bool MakeUnixLink(const std::wstring& target, const std::wstring& link)
{
    const std::string from = UnixPath(target);
    const std::string to = UnixPath(link);
    // Short-circuiting means no process starts unless both paths mapped to Unix paths.
    return !from.empty() && !to.empty() && SpawnUnix("/bin/ln -s " + from + " " + to) && PollExists(link, true);
}

bool RemoveUnixLink(const std::wstring& link)
{
    const std::string path = UnixPath(link);
    return !path.empty() && SpawnUnix("/bin/rm -f " + path) && PollExists(link, false);
}

} // namespace gametest
