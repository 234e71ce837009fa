// Tray menu 172: one popup whose two items the login window handles.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "resource.h"

namespace resourcestest {
namespace {

// Deleter for the Menu alias: DestroyMenu runs when a Menu goes out of scope, so a loaded menu is
// released even when an ASSERT returns early from the test.
struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using Menu = std::unique_ptr<HMENU__, MenuDestroyer>;

// Reads the text of the item at a zero-based position; if the item has no text or the call fails,
// the buffer keeps its empty starting value and the result is an empty string, and text longer
// than 127 characters is cut to fit.
std::wstring TextAt(HMENU menu, UINT position)
{
    wchar_t text[128] = L"";
    GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
    return text;
}

TEST(TrayMenu, HasOnePopupTitledAsTheTrayMenu)
{
    Menu menu(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_TRAY_MENU)));
    ASSERT_TRUE(menu);
    EXPECT_EQ(GetMenuItemCount(menu.get()), 1);
    EXPECT_NE(GetSubMenu(menu.get(), 0), nullptr);
    EXPECT_EQ(TextAt(menu.get(), 0), L"图盘菜单");
}

TEST(TrayMenu, PopupItemsCarryTheirCommandsAndTexts)
{
    struct Item {
        UINT id;
        const wchar_t* text;
    };
    const Item expected[] = {
        {ID_TRAY_SHOWHIDE, L"打开/隐藏 (Ctrl+1)"},
        {ID_TRAY_EXIT, L"退出"},
    };
    Menu menu(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_TRAY_MENU)));
    ASSERT_TRUE(menu);
    HMENU popup = GetSubMenu(menu.get(), 0);
    ASSERT_NE(popup, nullptr);
    // ASSERT rather than EXPECT, because the loop below indexes both the popup and `expected` by
    // the same positions.
    ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(std::size(expected)));
    for (UINT position = 0; position < std::size(expected); ++position) {
        EXPECT_EQ(GetMenuItemID(popup, static_cast<int>(position)), expected[position].id);
        EXPECT_EQ(TextAt(popup, position), expected[position].text);
        // Each item must be neither greyed, disabled nor checked.
        EXPECT_EQ(GetMenuState(popup, position, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED), 0u);
    }
    // The command numbers are pinned as well, so a renumbering in resource.h fails here even
    // though the id comparisons above would still agree with each other.
    EXPECT_EQ(ID_TRAY_SHOWHIDE, 32773);
    EXPECT_EQ(ID_TRAY_EXIT, 32774);
}

} // namespace
} // namespace resourcestest
