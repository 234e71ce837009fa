// The toggle's decision table.
#include <gtest/gtest.h>

#include "login/ToggleTable.h"

namespace {

TEST(ToggleTable, TheGameDecidesWhichWindowTheVisibleFlagBelongsTo)
{
    struct Case {
        bool gameOpened;
        bool visible;
        ToggleAction action;
    };
    const Case cases[] = {
        {false, true, ToggleAction::HideLogin},
        {false, false, ToggleAction::ShowLogin},
        {true, true, ToggleAction::HideGame},
        {true, false, ToggleAction::ShowGame},
    };
    for (const Case& c : cases) {
        // The four cases cover every pair: gameOpened picks the game or the login window, and
        // visible picks hide or show. For example, (true, false) gives ShowGame.
        EXPECT_EQ(ChooseToggleAction(c.gameOpened, c.visible), c.action)
            << "game opened " << c.gameOpened << ", visible " << c.visible;
    }
}

} // namespace
