// Icon 128 in every size the shell asks for, and the application manifest.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ModuleResource.h"
#include "resource.h"

namespace resourcestest {
namespace {

#pragma pack(push, 2)
// Icon group directory as stored in the resource; 2-byte packing keeps an entry at 14 bytes rather
// than a padded 16.
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(AppIcon, GroupHoldsSixteenToTwoHundredFiftySixPixelsInThirtyTwoBits)
{
    std::span<const std::byte> group = ModuleResource(RT_GROUP_ICON, IDR_MAINFRAME);
    ASSERT_GE(group.size(), sizeof(GroupIconHeader));
    auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
    // Exact size: no bytes may follow the last entry.
    ASSERT_EQ(group.size(), sizeof(GroupIconHeader) + header->count * sizeof(GroupIconEntry));
    auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 1);
    std::set<int> sizes;
    for (WORD i = 0; i < header->count; ++i) {
        // In an icon directory a width or height byte of 0 stands for 256.
        const int side = entries[i].width == 0 ? 256 : entries[i].width;
        EXPECT_EQ(entries[i].height == 0 ? 256 : entries[i].height, side);
        EXPECT_EQ(entries[i].bitCount, 32);
        // Each entry's id names the RT_ICON resource that holds that image.
        EXPECT_FALSE(ModuleResource(RT_ICON, entries[i].id).empty()) << "image of " << side;
        sizes.insert(side);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 256}));
}

TEST(AppIcon, LoadsAtTheSizesWindowsAndTheTrayUse)
{
    // The sizes the window and tray load; the colour bitmap must come out at exactly that side,
    // not scaled from another image.
    for (int side : {16, 32}) {
        HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                                   MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                                   side, side, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr) << side;
        ICONINFO info{};
        // GetIconInfo makes bitmaps the caller must delete, hence the DeleteObject calls below.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, side);
        EXPECT_EQ(colour.bmHeight, side);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST(Manifest, RunsAsInvokerDpiAwareWithCommonControlsSix)
{
    // Resource type 24 is RT_MANIFEST; id 1 is the manifest an executable is run with.
    std::span<const std::byte> bytes = ModuleResource(MAKEINTRESOURCEW(24), 1);
    const std::string manifest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Plain substring search: each fragment must appear somewhere in the text, wherever it stands.
    for (const char* fragment : {"level=\"asInvoker\"", "uiAccess=\"false\"", ">true</dpiAware>", ">PerMonitorV2, System</dpiAwareness>",
                                 "name=\"Microsoft.Windows.Common-Controls\"",
                                 "version=\"6.0.0.0\"",
                                 "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",   // Windows 7
                                 "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})  // Windows 10
        EXPECT_NE(manifest.find(fragment), std::string::npos) << fragment;
}

} // namespace
} // namespace resourcestest
