// Clearing the real URL cache of this (private) wine prefix: cookies stay, everything else goes.
#include <gtest/gtest.h>

#include <shlobj.h>
#include <wininet.h>

#include "BrowserCache.h"
#include "TempTree.h"
#include "game/CacheCleaning.h"

namespace {

using namespace gametest;

// Each test starts and ends with an empty URL cache, so counts are exact and nothing stays for the
// next test.
class ClearUrlCacheTest : public testing::Test {
protected:
    void SetUp() override { DeleteEveryEntry(); }
    void TearDown() override { DeleteEveryEntry(); }
};

TEST_F(ClearUrlCacheTest, DeletesEveryEntryButCookies)
{
    // Twelve pages cycling through normal, sticky and sparse, plus two cookies, give 14 entries.
    // Only the two cookies may remain.
    const DWORD kinds[] = {NORMAL_CACHE_ENTRY, STICKY_CACHE_ENTRY, SPARSE_CACHE_ENTRY, NORMAL_CACHE_ENTRY};
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(AddCacheEntry(L"http://game.test/page" + std::to_wstring(i) + L".htm", kinds[i % 4]));
    }
    ASSERT_TRUE(AddCookie(L"http://game.test/", L"session"));
    ASSERT_TRUE(AddCookie(L"http://portal.test/account/", L"login"));
    const auto before = CacheEntries();
    ASSERT_EQ(before.size(), 14u);

    EXPECT_TRUE(ClearUrlCache());

    const auto after = CacheEntries();
    ASSERT_EQ(after.size(), 2u);
    for (const auto& [url, type] : after) {
        EXPECT_TRUE(type & COOKIE_CACHE_ENTRY) << std::string(url.begin(), url.end());
    }
}

TEST_F(ClearUrlCacheTest, CookiesAloneAreLeftAndTheResultIsTrue)
{
    ASSERT_TRUE(AddCookie(L"http://game.test/", L"session"));
    EXPECT_TRUE(ClearUrlCache());
    EXPECT_EQ(CacheEntries().size(), 1u);
}

TEST_F(ClearUrlCacheTest, EmptyCacheGivesFalse)
{
    ASSERT_TRUE(CacheEntries().empty());
    // Here false comes only from an empty cache. With a cookie present, which stays, the result is
    // true.
    EXPECT_FALSE(ClearUrlCache());
}

TEST_F(ClearUrlCacheTest, CleaningSweepsTheCacheFolderEvenWhenTheUrlCacheIsEmpty)
{
    ASSERT_TRUE(CacheEntries().empty());
    TempTree folder;
    // A file in a subfolder, a read-only file and desktop.ini. The sweep must remove the first two
    // and keep desktop.ini.
    folder.File(L"Content.IE5\\ABCD1234\\page[1].htm");
    folder.File(L"stray.dat", FILE_ATTRIBUTE_READONLY);
    folder.File(L"desktop.ini");
    CacheFolderRedirect redirect(folder.Root());
    wchar_t shellCache[MAX_PATH] = {};
    // Confirms that the shell reports the temporary tree, so the sweep works there and not on the
    // real cache folder.
    ASSERT_TRUE(::SHGetSpecialFolderPathW(nullptr, shellCache, CSIDL_INTERNET_CACHE, FALSE));
    ASSERT_EQ(std::wstring(shellCache), folder.Root());

    CleanBrowserCache();

    EXPECT_FALSE(folder.Exists(L"Content.IE5"));
    EXPECT_FALSE(folder.Exists(L"stray.dat"));
    EXPECT_TRUE(folder.Exists(L"desktop.ini"));
}

} // namespace
