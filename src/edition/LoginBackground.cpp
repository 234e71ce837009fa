/*
 * Chooses the larger background for addresses ending in "v=1.3", even when that is all they are.
 */
#include "edition/LoginBackground.h"

#include "edition/EndsInMarker.h"
#include "resource.h"

WORD LoginBackgroundId(const std::wstring& clientUrl)
{
    return EndsInMarker(clientUrl, L"v=1.3", MarkerAlone::Counts) ? IDB_LOGIN_BACKGROUND_LARGE : IDB_LOGIN_BACKGROUND;
}
