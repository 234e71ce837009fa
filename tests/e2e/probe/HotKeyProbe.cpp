// Tells the end-to-end run whether Ctrl+1 is free: exit code 0 when this program can register it
// (and lets it go again), 1 when another program holds it.
#include <windows.h>

int wmain()
{
    if (!::RegisterHotKey(nullptr, 1, MOD_CONTROL, '1')) {
        return 1;
    }
    ::UnregisterHotKey(nullptr, 1);
    return 0;
}
