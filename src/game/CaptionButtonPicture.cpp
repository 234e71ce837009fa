/*
 * Maps each caption button to its picture resource id; any other value falls to the hide picture.
 */
#include "game/CaptionButtonPicture.h"

#include "edition/EditionProfile.h"
#include "resource.h"

WORD CaptionButtonPicture(CaptionButton button)
{
    switch (button) {
    case CaptionClose: return IDB_CAPTION_CLOSE;
    case CaptionMinimize: return IDB_CAPTION_MINIMIZE;
    case CaptionSettings: return static_cast<WORD>(g_profile.gameSettingsButtonImageId);
    default: return IDB_CAPTION_HIDE;
    }
}
