// What Ctrl+1, a left press on the tray icon, the tray's show/hide item and the game caption's
// hide button do: before the hand-over they hide or show the login window with its companion,
// afterwards only the game window. Whether that window is in view decides: a minimized window is
// not, so the toggle brings it back (restored and in front) rather than hiding it.
#pragma once

enum class ToggleAction { HideLogin, ShowLogin, HideGame, ShowGame };

// `testedShown`: whether the login window before the hand-over, the game window after it, is
// visible and not minimized.
ToggleAction ChooseToggleAction(bool gameOpened, bool testedShown);
