// The sweep's backstop as a rule: which folders are the player's or the system's, or hold one,
// however their paths are spelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CoversProtectedFolder.h"

namespace {

// Protected folders written in differing forms: a long-path prefix, a trailing separator, a UNC
// share and a non-ASCII name.
const std::vector<std::wstring> kProtected = {
    L"C:\\Users\\Me",       L"C:\\Users\\Me\\AppData\\Local", L"\\\\?\\D:\\Data\\Documents\\",
    L"\\\\server\\share\\home\\me", L"C:\\Users\\Ärger\\Desktop",
};

struct Case {
    const wchar_t* folder;
    bool covered;
};

const Case kCases[] = {
    {L"C:\\Users\\Me", true},
    {L"\\\\?\\c:\\users\\me\\", true},
    {L"C:/Users/ME//", true},
    {L"C:\\\\Users\\\\Me", true},
    {L"C:\\Users", true},
    {L"C:\\Users\\Me\\AppData", true},
    {L"\\\\?\\D:\\DATA", true},
    {L"\\\\?\\UNC\\server\\share\\home", true},
    {L"c:\\users\\ärger\\desktop", true},
    {L"C:\\Users\\ÄRGER", true},
    {L"C:\\", true},
    {L"c:", true},
    {L"\\\\?\\E:\\", true},
    {L"\\\\server\\share\\", true},
    {L"\\\\?\\UNC\\nas\\games", true},
    {L"\\\\nas", true},
    {L"\\\\?\\Volume{0b1c2d3e-0000-0000-0000-100000000000}\\", true},
    {L"", true},
    {L"C:\\Users\\Me\\AppData\\Local\\Microsoft\\Windows\\INetCache", false},
    {L"C:\\Users\\Me2", false},
    {L"C:\\Users\\Me\\AppData\\Locale", false},
    {L"D:\\Data\\Documents\\Cache", false},
    {L"\\\\server\\share\\home\\me\\cache", false},
    {L"\\\\?\\UNC\\server\\share\\home\\meta", false},
    {L"E:\\Cache", false},
};

TEST(CoversProtectedFolder, RootsProtectedFoldersAndWhatHoldsThemAreCovered)
{
    for (const Case& c : kCases) {
        EXPECT_EQ(CoversProtectedFolder(c.folder, kProtected), c.covered)
            << std::string(c.folder, c.folder + wcslen(c.folder));
    }
}

} // namespace
