/*
 * Opens the path with attribute access only and backup semantics, so folders open too, then asks
 * for its final name, growing the buffer once.
 */
#include "game/FinalPath.h"

#include "framework/KernelHandle.h"

std::wstring FinalPathOf(HANDLE handle)
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    // Too small, the call returns the size needed with the terminator; the second call returns one
    // less.
    if (length >= path.size()) {
        path.resize(length);
        length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    // Failure, or a name still too long, leaves an empty string.
    path.resize(length < path.size() ? length : 0);
    return path;
}

std::wstring FinalPathOf(const std::wstring& path)
{
    HANDLE handle = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // An invalid handle becomes null, so the wrapper tests false.
    const KernelHandle file(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
    return file ? FinalPathOf(file.get()) : std::wstring();
}
