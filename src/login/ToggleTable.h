// What Ctrl+1, a left press on the tray icon, the tray's show/hide item and the game caption's
// hide button do: before the hand-over they hide or show the login window with its companion,
// afterwards only the game window. The window's visible flag decides, so a minimized window
// counts as visible and is hidden.
#pragma once

enum class ToggleAction { HideLogin, ShowLogin, HideGame, ShowGame };

// `testedVisible` is the visible flag of the login window before the hand-over and of the game
// window after it.
ToggleAction ChooseToggleAction(bool gameOpened, bool testedVisible);
