#include "game/SweepFolder.h"

#include <memory>

#include "framework/KernelHandle.h"
#include "game/ComparablePath.h"
#include "game/CoversProtectedFolder.h"
#include "game/FinalPath.h"
#include "game/ProtectedFolders.h"

namespace {

struct FileFindCloser {
    void operator()(HANDLE find) const { ::FindClose(find); }
};
using FileFind = std::unique_ptr<void, FileFindCloser>;

// Opens a link itself, never what it leads to (where the system can tell the two apart).
KernelHandle Open(const std::wstring& path, DWORD access, DWORD share)
{
    HANDLE handle = ::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    return KernelHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

bool LivesAt(HANDLE handle, const std::wstring& path)
{
    return ComparablePath(FinalPathOf(handle)) == ComparablePath(path);
}

// The folder at `path`, held open, when it is no link and really lives there: neither it nor a
// folder above it leads elsewhere. A link shows in its attributes, and in the final path of the
// handle under wine, which opens a folder link's target even when asked for the link. Held for
// listing and shared for all but deletion, it cannot be renamed, removed or replaced while open.
KernelHandle OpenFolderInPlace(const std::wstring& path)
{
    KernelHandle folder = Open(path, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                               FILE_SHARE_READ | FILE_SHARE_WRITE);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    const bool plainFolder = attributes != INVALID_FILE_ATTRIBUTES &&
                             (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == FILE_ATTRIBUTE_DIRECTORY;
    return folder && plainFolder && LivesAt(folder.get(), path) ? std::move(folder) : KernelHandle();
}

bool IsDotEntry(const wchar_t* name)
{
    return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0;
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
    const KernelHandle file =
        Open(path, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (file && LivesAt(file.get(), path)) {
        ClearReadOnly(file.get());
        FILE_DISPOSITION_INFO disposition{TRUE};
        ::SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof(disposition));
    }
}

BOOL SweepContents(const std::wstring& path);

// Empties the folder while it is held as checked, then removes it if nothing stayed. Should a
// link take its place in between, removing it removes the link (on Windows), never its target.
void DeleteFolderInPlace(const std::wstring& path)
{
    if (KernelHandle folder = OpenFolderInPlace(path)) {
        ClearReadOnly(folder.get());
        SweepContents(path);
        folder.reset();
        ::RemoveDirectoryW(path.c_str());
    }
}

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
        DeleteFolderInPlace(full);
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

// The long form of a path spelled with short (8.3) names; links are not followed.
std::wstring LongPathOf(const std::wstring& path)
{
    std::wstring longPath(MAX_PATH, L'\0');
    DWORD length = ::GetLongPathNameW(path.c_str(), longPath.data(), static_cast<DWORD>(longPath.size()));
    if (length >= longPath.size()) {
        longPath.resize(length);
        length = ::GetLongPathNameW(path.c_str(), longPath.data(), static_cast<DWORD>(longPath.size()));
    }
    return length != 0 && length < longPath.size() ? longPath.substr(0, length) : path;
}

} // namespace

// A cache folder that is a link, or lies behind one, may lead anywhere: into the player's
// documents, a profile, a whole drive. It is not swept at all, and neither is a folder that is
// or holds a folder of the player or of the system, whatever the shell calls the cache.
BOOL SweepFolder(const std::wstring& path)
{
    const std::wstring spelled = LongPathOf(path);
    const KernelHandle folder = OpenFolderInPlace(spelled);
    const std::wstring real = folder ? FinalPathOf(folder.get()) : std::wstring();
    return !real.empty() && !CoversProtectedFolder(real, ProtectedFolders()) && SweepContents(real);
}
