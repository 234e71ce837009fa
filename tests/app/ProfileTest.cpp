// The edition profile: defaults, and exactly the entries the edition overrides.
#include <gtest/gtest.h>

#include "edition/EditionProfile.h"
#include "app/KestrinApp.h"
#include "support/RectComparison.h"

namespace {

class ProfileTest : public testing::Test {
protected:
    // A test may change the global profile through an app; resetting it afterwards keeps each test
    // from seeing another's edition.
    void TearDown() override { g_profile = EditionProfile{}; }
};

TEST_F(ProfileTest, EditionOverridesExactlyItsEntries)
{
    // A default-constructed profile, to compare the entries the edition must leave alone.
    const EditionProfile defaults;
    CKestrinApp app;
    app.ApplyEditionOverrides();
    const EditionProfile& e = g_profile;

    // Compared as whole arrays, so the order of the six pictures matters too.
    EXPECT_EQ(e.loginButtonImageIds, (std::array<int, 6>{1360, 1350, 1330, 1340, 132, 135}));
    EXPECT_EQ(e.gameSettingsButtonImageId, 1370);
    EXPECT_EQ(e.logoImageId, 138);
    EXPECT_EQ(e.loadingFrameImageIds, (std::array<int, 4>{1290, 1300, 1310, 1320}));
    EXPECT_EQ(e.logoPos.x, 300);
    EXPECT_EQ(e.logoPos.y, 10);
    EXPECT_EQ(e.closeText(), L"Thoát");
    EXPECT_EQ(e.minimizeText(), L"Giảm thiểu");
    EXPECT_EQ(e.settingsText(), L"Cài đặt");
    EXPECT_EQ(e.hideHintText(), L"Ctrl+1 ixiao Ẩn");
    // Counts code units: 6 for the key name, 1 space, 5 letters, 1 space and 2 for the last word
    // make 15, so its accented letter must be a single precomposed unit.
    EXPECT_EQ(e.hideHintText().size(), 15u);
    EXPECT_EQ(e.titleText, L"Saltreach");
    EXPECT_EQ(e.refreshText, L"Refresh (F5)");
    EXPECT_EQ(e.clearCacheText, L"Clear cache");
    EXPECT_EQ(e.muteText, L"Tắt tiếng");
    EXPECT_EQ(e.hotKeyTakenText, L"Ctrl+1 đang được chương trình khác dùng; hãy nhấp vào biểu tượng khay.");

    // Everything else stays the default edition's.
    EXPECT_EQ(e.loginButtonCtrlIds, defaults.loginButtonCtrlIds);
    // Compared member by member, with the index streamed so that a failure names the button.
    for (size_t i = 0; i < e.loginButtonPos.size(); ++i) {
        EXPECT_EQ(e.loginButtonPos[i].x, defaults.loginButtonPos[i].x) << i;
        EXPECT_EQ(e.loginButtonPos[i].y, defaults.loginButtonPos[i].y) << i;
    }
    EXPECT_EQ(e.loginBrowserRect, defaults.loginBrowserRect);
    EXPECT_EQ(e.loadingLabelPos.x, defaults.loadingLabelPos.x);
    EXPECT_EQ(e.loadingLabelPos.y, defaults.loadingLabelPos.y);
    // Checked against fixed numbers rather than the defaults, so these values are pinned whether
    // or not the edition sets them.
    EXPECT_EQ(e.gameWindowSize.width, 1260);
    EXPECT_EQ(e.gameWindowSize.height, 658);
    EXPECT_EQ(e.captionLayout.iconRect, defaults.captionLayout.iconRect);
    EXPECT_EQ(e.captionLayout.settingsOffset.rightMargin, 110);
    EXPECT_EQ(e.clientMarker, L"vantorclient=1");
}

TEST_F(ProfileTest, DefaultEditionTexts)
{
    // Reads g_profile as it stands, which holds the default edition's texts only because TearDown
    // reset any earlier change.
    const EditionProfile& d = g_profile;
    EXPECT_EQ(d.closeText(), L"关闭");
    EXPECT_EQ(d.minimizeText(), L"最小化");
    EXPECT_EQ(d.settingsText(), L"设置");
    EXPECT_EQ(d.hideHintText(), L"Ctrl+1 隐藏");
    EXPECT_EQ(d.titleText, L"Brinehold");
    EXPECT_EQ(d.refreshText, L"\u5237\u65b0\uff08F5\uff09"); // full-width parentheses
    EXPECT_EQ(d.clearCacheText, L"清理缓存");
    EXPECT_EQ(d.muteText, L"静音");
}

TEST_F(ProfileTest, TheBaseApplicationHasNoAddressesAndChangesNothing)
{
    // The base application, unlike the edition's, leaves its address strings empty and the profile
    // at its defaults after applying its overrides.
    CVantorClientApp app;
    app.ApplyEditionOverrides();
    for (const std::wstring* url : {&app.clientUrl, &app.homeUrl, &app.forumUrl, &app.paymentUrl, &app.supportUrl}) {
        EXPECT_TRUE(url->empty());
    }
    // The default logo picture differs from the edition's, so this value shows that no override
    // ran.
    EXPECT_EQ(g_profile.logoImageId, 149);
    EXPECT_EQ(g_profile.titleText, L"Brinehold");
}

TEST_F(ProfileTest, TheEditionAddressesArePlainWebAddresses)
{
    CKestrinApp app;
    // Checks only the scheme prefix at position 0 and some path pieces, not whole strings.
    for (const std::wstring* url : {&app.clientUrl, &app.homeUrl, &app.forumUrl, &app.paymentUrl, &app.supportUrl}) {
        EXPECT_EQ(url->rfind(L"http://", 0), 0u) << *url;
    }
    EXPECT_NE(app.homeUrl.find(L"/index/navigation?type=mainsite"), std::wstring::npos);
    EXPECT_NE(app.forumUrl.find(L"/index/navigation?type=forum"), std::wstring::npos);
    EXPECT_NE(app.paymentUrl.find(L"/index/navigation?type=payment"), std::wstring::npos);
    EXPECT_NE(app.supportUrl.find(L"/ventmar/"), std::wstring::npos);
    EXPECT_NE(app.clientUrl.find(L"/ventmar-client/"), std::wstring::npos);
}

} // namespace
