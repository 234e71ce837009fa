#include "login/ToggleTable.h"

ToggleAction ChooseToggleAction(bool gameOpened, bool testedVisible)
{
    if (gameOpened) {
        return testedVisible ? ToggleAction::HideGame : ToggleAction::ShowGame;
    }
    return testedVisible ? ToggleAction::HideLogin : ToggleAction::ShowLogin;
}
