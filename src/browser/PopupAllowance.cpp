#include "browser/PopupAllowance.h"

#include <shobjidl.h>

namespace {
// The player chose "open in a new window", or this is the first window of their click or key.
bool PlayerInitiated(DWORD flags)
{
    const DWORD firstOfPress = DWORD{NWMF_USERINITED} | DWORD{NWMF_FIRST};
    return (flags & NWMF_USERREQUESTED) != 0 || (flags & firstOfPress) == firstOfPress;
}
} // namespace

bool MayOpenPopup(DWORD flags, int openPopups, ULONGLONG msSinceInput)
{
    if ((flags & NWMF_UNLOADING) != 0 || openPopups >= popupLimit) {
        return false;
    }
    return PlayerInitiated(flags) || msSinceInput < popupInputWindowMs;
}
