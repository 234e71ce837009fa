/*
 * Builds a three-item popup from the profile's texts, runs it below the settings button and
 * returns the command id chosen.
 */
#include "game/SettingsMenu.h"

#include "edition/EditionProfile.h"
#include "framework/Menu.h"

UINT TrackSettingsMenu(CWnd& owner, const RECT& button, MuteItemState mute, DisplayScale scale)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_GAME_REFRESH, g_profile.refreshText.c_str());
    menu.AppendMenu(MF_STRING, ID_GAME_CLEARCACHE, g_profile.clearCacheText.c_str());
    // The mute item takes its check mark from `muted` and is greyed, so it cannot be chosen, when
    // no device is available.
    menu.AppendMenu(MF_STRING | (mute.muted ? MF_CHECKED : MF_UNCHECKED) | (mute.available ? MF_ENABLED : MF_GRAYED),
                    ID_GAME_MUTE, g_profile.muteText.c_str());
    // With TPM_RETURNCMD the choice comes back here and no WM_COMMAND reaches the owner.
    return static_cast<UINT>(
        menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, button.left, button.bottom + scale.Px(2), &owner));
}
