// What the end-to-end run needs from a second program beside the client:
//   probe        exit code 0 when Ctrl+1 is free (taken and let go again), 1 when another program
//                holds it;
//   probe hold   holds Ctrl+1 until ended (exit code 1 when it cannot be had);
//   probe lock   holds a handle to the client's session lock until ended, as the installer's
//                look at it does (exit code 1 when no client made the lock).
#include <windows.h>

#include <cwchar>

namespace {
// Ended from outside; ten minutes at most, should the run that started it be gone.
constexpr DWORD holdMs = 10 * 60 * 1000;

bool HotKeyFree()
{
    if (!::RegisterHotKey(nullptr, 1, MOD_CONTROL, '1')) {
        return false;
    }
    ::UnregisterHotKey(nullptr, 1);
    return true;
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    const wchar_t* mode = argc > 1 ? argv[1] : L"";
    if (std::wcscmp(mode, L"hold") == 0) {
        if (!::RegisterHotKey(nullptr, 1, MOD_CONTROL, '1')) {
            return 1;
        }
        ::Sleep(holdMs);
        return 0;
    }
    if (std::wcscmp(mode, L"lock") == 0) {
        if (::OpenMutexW(SYNCHRONIZE, FALSE, L"Local\\VantorClient.SingleInstance") == nullptr) {
            return 1;
        }
        ::Sleep(holdMs);
        return 0;
    }
    return HotKeyFree() ? 0 : 1;
}
