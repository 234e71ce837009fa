// The settings button's menu on the real window, ended from a timer inside its modal loop.
#include <gtest/gtest.h>

#include <windows.h>

#include <wininet.h>

#include <string>

#include "AudioDeviceStandIn.h"
#include "BrowserCache.h"
#include "GameWindowFixture.h"
#include "app/KestrinApp.h"
#include "support/Screenshot.h"
#include "support/StepsOnTimer.h"
#include "support/SyntheticInput.h"
#include "TempTree.h"
#include "edition/EditionProfile.h"
#include "support/MessagePump.h"

namespace {

using namespace gametest;
using namespace testsupport;

// One menu item as read back from the open menu: its command identifier, its text and its state
// flags.
struct ShownItem {
    UINT id;
    std::wstring text;
    UINT state; // MF_CHECKED, MF_GRAYED, ...
};

// The menu on screen when it was looked up; found stays false, and rect and items stay empty, when
// no menu window is visible.
struct ShownMenu {
    bool found = false;
    RECT rect{};
    std::vector<ShownItem> items;
};

// Reads whatever popup menu is visible at that moment. It is called from a timer step while the
// menu's modal loop runs, and again afterwards to check that the menu closed.
ShownMenu FindShownMenu()
{
    ShownMenu shown;
    // "#32768" is the system class of popup menu windows; only the first such window found is
    // read.
    HWND window = ::FindWindowW(L"#32768", nullptr);
    if (window == nullptr || !::IsWindowVisible(window)) {
        return shown;
    }
    shown.found = true;
    ::GetWindowRect(window, &shown.rect);
    // MN_GETHMENU asks the menu window for the menu it shows. GetMenuItemCount gives -1 for a menu
    // it cannot read, and the loop then adds nothing.
    const auto menu = reinterpret_cast<HMENU>(::SendMessageW(window, MN_GETHMENU, 0, 0));
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        // Texts of 64 characters or more are cut to 63, which is enough for the three items
        // checked below.
        wchar_t text[64] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        shown.items.push_back({static_cast<UINT>(::GetMenuItemID(menu, i)), text,
                               ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION)});
    }
    return shown;
}

// Each test opens the game window and starts from a URL cache that holds exactly one page entry
// and one cookie, so a count of 2 means nothing was cleaned.
class SettingsMenuTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        OpenGame();
        // Earlier entries are deleted first, so the counts in the tests see only these two.
        DeleteEveryEntry();
        ASSERT_TRUE(AddCacheEntry(L"http://game.test/index.htm", NORMAL_CACHE_ENTRY));
        ASSERT_TRUE(AddCookie(L"http://game.test/", L"session"));
    }
    void TearDown() override { DeleteEveryEntry(); }

    // Releases the pointer over the settings button; `keys` are pressed once the menu is up, after
    // a screenshot into `screenshot` if one is named.
    void ChooseWithKeys(std::vector<WORD> keys, const wchar_t* screenshot = nullptr)
    {
        // The steps run in this order: read the menu, then, when a screenshot is asked for, drop
        // the tooltip and take the shot, then press the keys one by one.
        std::vector<std::function<void()>> steps{[this] { seen = FindShownMenu(); }};
        if (screenshot != nullptr) {
            // The button's tooltip would hide the first item: away with it, and a tick to repaint.
            steps.push_back([this] { game->ToolTip().SendMessage(TTM_POP); });
            steps.push_back([this, screenshot] { SaveMenuScreenshot(screenshot); });
        }
        for (WORD key : keys) {
            steps.push_back([key] { PressKey(key); });
        }
        // Its timer keeps firing inside the menu's modal loop, which is how the keys reach the
        // menu once the click below has opened it.
        StepsOnTimer choose(std::move(steps), 150);
        SendPointerTo(CentreOf(CaptionSettings));
        PressLeftButton();
        ReleaseLeftButton();
        // The test fails when the steps never all ran, for example when the menu never opened.
        ASSERT_TRUE(PumpUntil([&] { return choose.Done(); }));
        // The extra pumping lets the menu close and the chosen command finish before the tests
        // look at its effects.
        PumpFor(200);
        EXPECT_FALSE(FindShownMenu().found) << "the menu is closed afterwards";
    }

    // What the screen shows of the caption's right end and the open menu.
    void SaveMenuScreenshot(const wchar_t* path) const
    {
        const RECT window = WindowRect();
        // The shot spans 150 pixels on either side of the menu and starts at the window's top, so
        // it holds the caption's buttons; it ends 20 pixels under the menu.
        const RECT area{seen.rect.left - 150, window.top, seen.rect.right + 150, seen.rect.bottom + 20};
        EXPECT_TRUE(SaveScreenshot(area, path));
    }

    // The menu as read by the first step of the latest ChooseWithKeys call; each call overwrites
    // it.
    ShownMenu seen;
};

TEST_F(SettingsMenuTest, OpensTwoPixelsBelowTheButtonWithItsThreeCommands)
{
    // A present device that reports itself muted, so the third item must show as checked.
    AudioDeviceStandIn device(true);
    device.Volume().muted = TRUE;
    ChooseWithKeys({VK_ESCAPE}, L"screens\\settings-menu-default.png");
    ASSERT_TRUE(seen.found);
    const RECT& button = game->Caption().ButtonRect(CaptionSettings);
    // OnScreen turns the point 2 pixels below the button's left bottom corner from the game
    // window's coordinates into the screen point where the menu's top left corner must be.
    const POINT corner = OnScreen(POINT{button.left, button.bottom + 2});
    EXPECT_EQ(seen.rect.left, corner.x);
    EXPECT_EQ(seen.rect.top, corner.y);
    ASSERT_EQ(seen.items.size(), 3u);
    EXPECT_EQ(seen.items[0].id, 1u);
    EXPECT_EQ(seen.items[0].text, g_profile.refreshText);
    EXPECT_EQ(seen.items[1].id, 2u);
    EXPECT_EQ(seen.items[1].text, g_profile.clearCacheText);
    EXPECT_EQ(seen.items[2].id, 3u);
    EXPECT_EQ(seen.items[2].text, g_profile.muteText);
    EXPECT_EQ(seen.items[2].state & (MF_CHECKED | MF_GRAYED), static_cast<UINT>(MF_CHECKED));
}

TEST_F(SettingsMenuTest, EscapeDoesNothing)
{
    ChooseWithKeys({VK_ESCAPE});
    EXPECT_TRUE(Browser().refreshLevels.empty());
    // The page entry and the cookie from SetUp both remain.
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
    // Only the cookie survives the clean.
    EXPECT_TRUE(left.begin()->second & COOKIE_CACHE_ENTRY);
    EXPECT_FALSE(folder.Exists(L"Content.IE5"));
    EXPECT_TRUE(folder.Exists(L"desktop.ini"));
    EXPECT_TRUE(Browser().refreshLevels.empty());
}

TEST_F(SettingsMenuTest, SecondItemLeavesALinkedCacheFolderAndWhatItLeadsToAlone)
{
    TempTree documents;
    documents.File(L"letter.doc");
    TempTree folder;
    // The cache folder is a link to a documents folder, so the sweep must refuse it, while the URL
    // cache still loses its page entry.
    ASSERT_TRUE(MakeUnixLink(documents.Root(), folder.Path(L"cache")));
    CacheFolderRedirect redirect(folder.Path(L"cache"));

    ChooseWithKeys({VK_DOWN, VK_DOWN, VK_RETURN});

    EXPECT_EQ(CacheEntries().size(), 1u) << "the URL cache is cleaned all the same";
    EXPECT_TRUE(documents.Exists(L"letter.doc"));
    EXPECT_TRUE(RemoveUnixLink(folder.Path(L"cache")));
}

TEST_F(SettingsMenuTest, TheThirdItemMutesAndUnmutesTheGame)
{
    AudioDeviceStandIn device(true);
    ChooseWithKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    ASSERT_EQ(seen.items.size(), 3u);
    EXPECT_EQ(seen.items[2].state & (MF_CHECKED | MF_GRAYED), 0u);
    // The device starts unmuted, so the first choice mutes it: one change to TRUE, with the item
    // shown unchecked.
    EXPECT_EQ(device.Volume().changes, std::vector<BOOL>{TRUE});

    ChooseWithKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(seen.items[2].state & (MF_CHECKED | MF_GRAYED), static_cast<UINT>(MF_CHECKED)) << "checked while muted";
    EXPECT_EQ(device.Volume().changes, (std::vector<BOOL>{TRUE, FALSE}));
    EXPECT_TRUE(Browser().refreshLevels.empty());
    EXPECT_EQ(CacheEntries().size(), 2u);
}

TEST_F(SettingsMenuTest, WithoutAnAudioDeviceTheItemIsGreyedAndDoesNothing)
{
    AudioDeviceStandIn device(false);
    // Escape closes the menu if Return on the greyed item left it open, so that the closed-menu
    // check in ChooseWithKeys holds.
    ChooseWithKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE});
    ASSERT_EQ(seen.items.size(), 3u);
    EXPECT_EQ(seen.items[2].state & (MF_CHECKED | MF_GRAYED), static_cast<UINT>(MF_GRAYED));
    EXPECT_TRUE(device.Volume().changes.empty());
    EXPECT_TRUE(game->IsWindowVisible());
}

TEST_F(SettingsMenuTest, OnThisMachineTheItemIsGreyedExactlyWhenTheSystemHasNoDevice)
{
    ChooseWithKeys({VK_ESCAPE});
    ASSERT_EQ(seen.items.size(), 3u);
    // A volume that converts to false means the client found no audio device on this machine.
    const bool device = static_cast<bool>(ClientAudioVolume().volume);
    EXPECT_EQ((seen.items[2].state & MF_GRAYED) != 0, !device);
}

// The regional edition's profile from before the game window is made, as at start-up.
class RegionalEdition {
protected:
    RegionalEdition()
    {
        CKestrinApp edition; // registered only while it applies its overrides
        edition.ApplyEditionOverrides();
    }
    // Resets the shared profile so that later tests see the default edition again.
    ~RegionalEdition() { g_profile = EditionProfile{}; }
};

// Base classes are built in the order listed, so the regional profile is applied before
// SettingsMenuTest and the game window exist, and it is reset only after they are gone.
class RegionalSettingsMenuTest : private RegionalEdition, public SettingsMenuTest {};

TEST_F(RegionalSettingsMenuTest, TheItemsAreTheEditionsWithTheMuteItemInVietnamese)
{
    AudioDeviceStandIn device(false);
    ChooseWithKeys({VK_ESCAPE}, L"screens\\settings-menu-regional.png");
    ASSERT_EQ(seen.items.size(), 3u);
    EXPECT_EQ(seen.items[0].text, L"Refresh (F5)");
    EXPECT_EQ(seen.items[2].text, L"Tắt tiếng");
    EXPECT_EQ(seen.items[2].state & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
}

} // namespace
