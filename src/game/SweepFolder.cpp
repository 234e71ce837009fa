#include "game/SweepFolder.h"

#include <memory>

#include "framework/KernelHandle.h"

namespace {

struct FileFindCloser {
    void operator()(HANDLE find) const { ::FindClose(find); }
};
using FileFind = std::unique_ptr<void, FileFindCloser>;

// `how`: FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, 0 what it leads to.
KernelHandle Open(const std::wstring& path, DWORD access, DWORD how = FILE_FLAG_OPEN_REPARSE_POINT)
{
    HANDLE handle = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | how, nullptr);
    return KernelHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Where the file system says an open file really lives; empty when it cannot say.
std::wstring FinalPathOf(HANDLE handle)
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    if (length >= path.size()) {
        path.resize(length);
        length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    path.resize(length < path.size() ? length : 0);
    return path;
}

bool IsDotEntry(const wchar_t* name)
{
    return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0;
}

void ClearReadOnly(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }
}

void ClearReadOnly(HANDLE file)
{
    FILE_BASIC_INFO info{};
    if (::GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof(info)) &&
        (info.FileAttributes & FILE_ATTRIBUTE_READONLY)) {
        info.FileAttributes &= ~FILE_ATTRIBUTE_READONLY;
        ::SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof(info));
    }
}

// Deletes the file when it really lives at `path`, a real path below the real cache folder.
// Some systems list a symbolic link to a file as a plain file, and changing or deleting it by
// name would then reach its target; everything here goes through one handle that was checked
// first, so the file cannot change in between. A file in use fails to open and stays.
void DeleteFileInPlace(const std::wstring& path)
{
    const KernelHandle file = Open(path, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES);
    if (!file || _wcsicmp(FinalPathOf(file.get()).c_str(), path.c_str()) != 0) {
        return;
    }
    ClearReadOnly(file.get());
    FILE_DISPOSITION_INFO disposition{TRUE};
    ::SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof(disposition));
}

BOOL SweepContents(const std::wstring& path);

void SweepEntry(const std::wstring& folder, const WIN32_FIND_DATAW& entry)
{
    if (IsDotEntry(entry.cFileName) || _wcsicmp(entry.cFileName, L"desktop.ini") == 0) {
        return;
    }
    // Removing through a link reaches what it points to: under wine, removing a folder link
    // deletes an empty target.
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        return;
    }
    const std::wstring full = folder + L"\\" + entry.cFileName;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        ClearReadOnly(full);
        SweepContents(full);
        ::RemoveDirectoryW(full.c_str());
    } else {
        DeleteFileInPlace(full);
    }
}

BOOL SweepContents(const std::wstring& path)
{
    WIN32_FIND_DATAW entry{};
    HANDLE first = ::FindFirstFileW((path + L"\\*.*").c_str(), &entry);
    if (first == INVALID_HANDLE_VALUE) {
        return FALSE;
    }
    const FileFind find(first);
    do {
        SweepEntry(path, entry);
    } while (::FindNextFileW(find.get(), &entry));
    return TRUE;
}

} // namespace

// The folder itself may be a link (a cache moved to another drive): the sweep goes where it
// leads, and lists and checks every entry there by its real path.
BOOL SweepFolder(const std::wstring& path)
{
    const KernelHandle folder = Open(path, FILE_READ_ATTRIBUTES, 0);
    const std::wstring real = folder ? FinalPathOf(folder.get()) : std::wstring();
    return !real.empty() && SweepContents(real);
}
