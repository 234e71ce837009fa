// The settings button's menu: reload the game page, or empty the browser cache.
#pragma once

#include <windows.h>

class CWnd;

enum SettingsCommand : UINT { ID_GAME_REFRESH = 1, ID_GAME_CLEARCACHE = 2 };

// Runs the menu modally, its top-left corner 2 pixels below the settings button `button` (screen
// coordinates), and returns the chosen command, or 0 when it was dismissed.
UINT TrackSettingsMenu(CWnd& owner, const RECT& button);
