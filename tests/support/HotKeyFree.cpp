/*
 * Registers Ctrl+1 and frees it at once; if registration is refused, the key counts as taken.
 */
#include "support/HotKeyFree.h"

#include <windows.h>

namespace testsupport {

bool HotKeyFree()
{
    constexpr int probeId = 0x7000;
    if (!::RegisterHotKey(nullptr, probeId, MOD_CONTROL, '1')) {
        return false;
    }
    ::UnregisterHotKey(nullptr, probeId);
    return true;
}

} // namespace testsupport
