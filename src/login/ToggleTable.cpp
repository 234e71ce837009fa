/*
 * Picks the hand-over's window, then hide or show by its visibility.
 */
#include "login/ToggleTable.h"

ToggleAction ChooseToggleAction(bool gameOpened, bool testedShown)
{
    if (gameOpened) {
        return testedShown ? ToggleAction::HideGame : ToggleAction::ShowGame;
    }
    return testedShown ? ToggleAction::HideLogin : ToggleAction::ShowLogin;
}
