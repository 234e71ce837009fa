// The settings button's menu: reload the game page, empty the browser cache, or mute the game.
#pragma once

#include <windows.h>

#include "framework/DisplayScale.h"

class CWnd;

enum SettingsCommand : UINT { ID_GAME_REFRESH = 1, ID_GAME_CLEARCACHE = 2, ID_GAME_MUTE = 3 };

// How the mute item shows: greyed without an audio device, checked while the sound is muted.
struct MuteItemState {
    bool available;
    bool muted;
};

// Runs the menu modally, its top-left corner 2 pixels (at 100 %, at `scale`) below the settings
// button `button` (screen coordinates), and returns the chosen command, or 0 when it was dismissed.
UINT TrackSettingsMenu(CWnd& owner, const RECT& button, MuteItemState mute, DisplayScale scale);
