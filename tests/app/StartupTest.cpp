// Start-up: the Desktop check that decides whether the shortcut is written.
#include <gtest/gtest.h>

#include <cwctype>

#include "ShortcutFixtures.h"
#include "app/DesktopCheck.h"
#include "support/ScratchFolder.h"

using namespace shortcuttest;
using testsupport::ScratchFolder;

namespace {

const wchar_t ownShortcut[] = L"app_tests.lnk";

TEST(DesktopCheck, OnlyAnEntryDirectlyInTheFolderWithTheExactCaseLiesInIt)
{
    struct Case {
        const wchar_t* folder;
        const wchar_t* path;
        bool inside;
    };
    const Case cases[] = {
        {L"C:\\users\\me\\Desktop", L"C:\\users\\me\\Desktop\\VantorClient.exe", true},
        {L"C:\\users\\me\\desktop", L"C:\\users\\me\\Desktop\\VantorClient.exe", false},
        {L"C:\\users\\me\\Desktop", L"C:\\users\\me\\Desktop\\Games\\VantorClient.exe", false},
        {L"C:\\users\\me\\Desktop\\", L"C:\\users\\me\\Desktop\\VantorClient.exe", false},
        {L"C:\\users\\me", L"C:\\users\\me\\Desktop\\VantorClient.exe", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LiesDirectlyIn(c.folder, c.path), c.inside) << c.folder << L" | " << c.path;
    }
}

std::wstring WithFlippedCase(std::wstring text)
{
    for (wchar_t& c : text) {
        c = std::iswupper(c) ? std::towlower(c) : std::towupper(c);
    }
    return text;
}

class DesktopCheckTest : public testing::Test {
protected:
    ComApartment com;
    const std::wstring programFolder = ModulePath().substr(0, ModulePath().rfind(L'\\'));
    const std::wstring besideProgram = programFolder + L"\\" + ownShortcut;
    FileRemover cleanup{besideProgram};
};

TEST_F(DesktopCheckTest, ProgramDirectlyOnTheDesktopWritesNoShortcut)
{
    DesktopRedirect desktop(programFolder);
    CheckDesktopShortcut();
    EXPECT_FALSE(FileExists(besideProgram));
}

TEST_F(DesktopCheckTest, ADesktopDifferingOnlyInLetterCaseStillGetsTheShortcut)
{
    const std::wstring flipped = WithFlippedCase(programFolder);
    DesktopRedirect desktop(flipped);
    ASSERT_EQ(CurrentDesktop(), flipped);
    CheckDesktopShortcut();
    EXPECT_EQ(ShortcutTarget(besideProgram), ModulePath());
}

TEST_F(DesktopCheckTest, ProgramElsewhereGetsTheShortcut)
{
    ScratchFolder folder;
    DesktopRedirect desktop(folder.Path());
    CheckDesktopShortcut();
    EXPECT_EQ(ShortcutTarget(folder / ownShortcut), ModulePath());
}

} // namespace
