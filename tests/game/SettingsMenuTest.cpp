// The settings button's menu on the real window, ended from a timer inside its modal loop.
#include <gtest/gtest.h>

#include <windows.h>

#include <wininet.h>

#include <string>

#include "BrowserCache.h"
#include "GameWindowFixture.h"
#include "support/StepsOnTimer.h"
#include "support/SyntheticInput.h"
#include "TempTree.h"
#include "edition/EditionProfile.h"
#include "support/MessagePump.h"

namespace {

using namespace gametest;
using namespace testsupport;

struct ShownMenu {
    bool found = false;
    RECT rect{};
    std::vector<std::pair<UINT, std::wstring>> items;
};

ShownMenu FindShownMenu()
{
    ShownMenu shown;
    HWND window = ::FindWindowW(L"#32768", nullptr);
    if (window == nullptr || !::IsWindowVisible(window)) {
        return shown;
    }
    shown.found = true;
    ::GetWindowRect(window, &shown.rect);
    const auto menu = reinterpret_cast<HMENU>(::SendMessageW(window, MN_GETHMENU, 0, 0));
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        shown.items.emplace_back(::GetMenuItemID(menu, i), text);
    }
    return shown;
}

class SettingsMenuTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        OpenGame();
        DeleteEveryEntry();
        ASSERT_TRUE(AddCacheEntry(L"http://game.test/index.htm", NORMAL_CACHE_ENTRY));
        ASSERT_TRUE(AddCookie(L"http://game.test/", L"session"));
    }
    void TearDown() override { DeleteEveryEntry(); }

    // Releases the pointer over the settings button; `keys` are pressed once the menu is up.
    void ChooseWithKeys(std::vector<WORD> keys)
    {
        std::vector<std::function<void()>> steps{[this] { seen = FindShownMenu(); }};
        for (WORD key : keys) {
            steps.push_back([key] { PressKey(key); });
        }
        StepsOnTimer choose(std::move(steps), 150);
        SendPointerTo(CentreOf(CaptionSettings));
        PressLeftButton();
        ReleaseLeftButton();
        ASSERT_TRUE(PumpUntil([&] { return choose.Done(); }));
        PumpFor(200);
        EXPECT_FALSE(FindShownMenu().found) << "the menu is closed afterwards";
    }

    ShownMenu seen;
};

TEST_F(SettingsMenuTest, OpensTwoPixelsBelowTheButtonWithItsTwoCommands)
{
    ChooseWithKeys({VK_ESCAPE});
    ASSERT_TRUE(seen.found);
    const RECT& button = game->Caption().ButtonRect(CaptionSettings);
    const POINT corner = OnScreen(POINT{button.left, button.bottom + 2});
    EXPECT_EQ(seen.rect.left, corner.x);
    EXPECT_EQ(seen.rect.top, corner.y);
    ASSERT_EQ(seen.items.size(), 2u);
    EXPECT_EQ(seen.items[0].first, 1u);
    EXPECT_EQ(seen.items[0].second, g_profile.refreshText);
    EXPECT_EQ(seen.items[1].first, 2u);
    EXPECT_EQ(seen.items[1].second, g_profile.clearCacheText);
}

TEST_F(SettingsMenuTest, EscapeDoesNothing)
{
    ChooseWithKeys({VK_ESCAPE});
    EXPECT_TRUE(Browser().refreshLevels.empty());
    EXPECT_EQ(CacheEntries().size(), 2u);
    EXPECT_TRUE(game->IsWindowVisible());
}

TEST_F(SettingsMenuTest, FirstItemRefreshesThePageCompletely)
{
    ChooseWithKeys({VK_DOWN, VK_RETURN});
    ASSERT_EQ(Browser().refreshLevels.size(), 1u);
    EXPECT_EQ(Browser().refreshLevels[0].Value().vt, VT_I4);
    EXPECT_EQ(Browser().refreshLevels[0].Value().lVal, REFRESH_COMPLETELY);
    EXPECT_EQ(CacheEntries().size(), 2u);
}

TEST_F(SettingsMenuTest, SecondItemCleansUrlCacheAndCacheFolder)
{
    TempTree folder;
    folder.File(L"Content.IE5\\X1Y2Z3\\game[1].js");
    folder.File(L"desktop.ini");
    CacheFolderRedirect redirect(folder.Root());

    ChooseWithKeys({VK_DOWN, VK_DOWN, VK_RETURN});

    const auto left = CacheEntries();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left.begin()->second & COOKIE_CACHE_ENTRY);
    EXPECT_FALSE(folder.Exists(L"Content.IE5"));
    EXPECT_TRUE(folder.Exists(L"desktop.ini"));
    EXPECT_TRUE(Browser().refreshLevels.empty());
}

} // namespace
