// A kernel object handle (file, mutex, event, process), closed with the holder. Null when the
// object could not be opened: callers turn INVALID_HANDLE_VALUE into null first.
#pragma once

#include <windows.h>

#include <memory>

struct KernelHandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using KernelHandle = std::unique_ptr<void, KernelHandleCloser>;
