// The Desktop shortcut: path splitting, naming, and real .lnk files written through the shell's
// link object on a Desktop redirected into a scratch folder.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "support/ShortcutFixtures.h"
#include "framework/OleSession.h"
#include "shell/DesktopShortcut.h"
#include "support/ScratchFolder.h"
#include "support/UnixCommand.h"

using namespace testsupport;
using testsupport::ScratchFolder;

namespace {

// The test program's own shortcut name: its file is shell_tests.exe.
const wchar_t ownShortcut[] = L"shell_tests.lnk";

// One path with the file name and directory the two splitters must give it.
struct PathCase {
    const wchar_t* path;
    const wchar_t* fileName;
    const wchar_t* directory;
};

TEST(ShortcutPaths, SplitAtTheLastBackslashElseTheLastSlash)
{
    // The separator itself belongs to neither half: "C:\\Games\\" gives an empty file name and
    // "\\client.exe" an empty directory.
    const PathCase cases[] = {
        {L"C:\\Games\\VantorClient.exe", L"VantorClient.exe", L"C:\\Games"},
        {L"C:\\x/y", L"x/y", L"C:"},                 // a backslash present: the slash is ignored
        {L"games/vantor/client.exe", L"client.exe", L"games/vantor"},
        {L"VantorClient.exe", L"VantorClient.exe", L""},
        {L"C:\\Games\\", L"", L"C:\\Games"},
        {L"\\client.exe", L"client.exe", L""},
        {L"", L"", L""},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(FileNameOf(c.path), c.fileName) << c.path;
        EXPECT_EQ(DirectoryOf(c.path), c.directory) << c.path;
    }
}

// Only the last dot cuts: "a.b.exe" keeps "a.b", a name without a dot stays whole and ".exe"
// leaves nothing.
TEST(ShortcutPaths, NameIsTheFileNameCutAtTheLastDot)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"VantorClient.exe", L"VantorClient"},
        {L"a.b.exe", L"a.b"},
        {L"VantorClient", L"VantorClient"},
        {L".exe", L""},
    };
    for (const auto& [file, name] : cases) {
        EXPECT_EQ(ShortcutNameOf(file), name) << file;
    }
}

class DesktopShortcutTest : public testing::Test {
protected:
    // The shell link object is a COM object, so COM stays up for each test.
    OleSession com; // as the application holds it for its run
    ScratchFolder scratch;
};

// Reads the whole file as raw bytes so a later read can show it was not touched at all; a file
// that cannot be opened reads as empty.
std::vector<char> Contents(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

HRESULT WriteShortcut(const std::wstring& target, const std::wstring& shortcutPath)
{
    // The link object is made here directly so the test can plant shortcuts with targets of its
    // own choosing.
    ComPtr<IShellLinkW> link;
    ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.PutVoid());
    return CreateShortcutFile(std::move(link), target, shortcutPath);
}

TEST_F(DesktopShortcutTest, PointsAShortcutNamedAfterTheProgramAtTheRunningExecutable)
{
    // The Desktop is redirected into the scratch folder so the shortcut lands where the test can
    // read it.
    DesktopRedirect desktop(scratch.Path());
    EnsureDesktopShortcut();
    EXPECT_EQ(ShortcutTarget(scratch / ownShortcut), ModulePath());
}

// Also run by a copy of this program from another folder (below), on whatever Desktop is set.
TEST_F(DesktopShortcutTest, WritesOntoTheCurrentDesktop)
{
    // No redirect here: this writes onto whichever Desktop the process sees, which the test below
    // expects to be its redirected folder when the copy runs this.
    EnsureDesktopShortcut();
    EXPECT_EQ(ShortcutTarget(CurrentDesktop() + L"\\" + ownShortcut), ModulePath());
}

TEST_F(DesktopShortcutTest, RewritesAShortcutOfTheSameNameAndLeavesOthersAlone)
{
    DesktopRedirect desktop(scratch.Path());
    const std::wstring elsewhere = L"C:\\windows\\notepad.exe";
    // The own-name shortcut first points elsewhere, so the later check shows a rewrite rather than
    // a shortcut that was already right.
    ASSERT_HRESULT_SUCCEEDED(WriteShortcut(elsewhere, scratch / ownShortcut));
    ASSERT_HRESULT_SUCCEEDED(WriteShortcut(elsewhere, scratch / L"other.lnk"));
    ASSERT_EQ(ShortcutTarget(scratch / ownShortcut), elsewhere);
    // A byte snapshot of the unrelated shortcut, compared after both calls.
    const std::vector<char> other = Contents(scratch / L"other.lnk");

    EnsureDesktopShortcut();
    EXPECT_EQ(ShortcutTarget(scratch / ownShortcut), ModulePath());
    // A second call on a shortcut that is already right must keep it pointing at this program.
    EnsureDesktopShortcut();
    EXPECT_EQ(ShortcutTarget(scratch / ownShortcut), ModulePath());
    EXPECT_EQ(Contents(scratch / L"other.lnk"), other);
}

TEST_F(DesktopShortcutTest, AStartFromACopyElsewhereRepointsTheShortcut)
{
    ScratchFolder desktopFolder;
    DesktopRedirect desktop(desktopFolder.Path());
    EnsureDesktopShortcut();
    ASSERT_EQ(ShortcutTarget(desktopFolder / ownShortcut), ModulePath());

    const std::wstring copy = scratch / L"shell_tests.exe";
    // TRUE makes the copy fail if the file exists, so a leftover copy fails the assert instead of
    // being reused.
    ASSERT_TRUE(::CopyFileW(ModulePath().c_str(), copy.c_str(), TRUE));
    // The filter runs only the test that writes onto the current Desktop, as the client started
    // from another folder would.
    std::wstring commandLine = L"\"" + copy + L"\" --gtest_filter=DesktopShortcutTest.WritesOntoTheCurrentDesktop";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 scratch.Path().c_str(), &startup, &process));
    // Sixty seconds at most; both handles are closed before the asserts below so a failed assert
    // leaves none open.
    const DWORD waited = ::WaitForSingleObject(process.hProcess, 60000);
    // Starts at 1 so a failed exit-code read counts as a failure, not a pass.
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ASSERT_EQ(waited, WAIT_OBJECT_0);
    EXPECT_EQ(exitCode, 0u);
    // The shortcut this process made now points at the copy, so the child rewrote it.
    EXPECT_EQ(ShortcutTarget(desktopFolder / ownShortcut), copy);
}

TEST_F(DesktopShortcutTest, AMissingDesktopGetsNothing)
{
    const std::wstring missing = scratch / L"missing";
    // The Desktop is a folder that does not exist, and the shortcut must not be written into it.
    DesktopRedirect desktop(missing);
    EnsureDesktopShortcut();
    EXPECT_FALSE(FileExists(missing + L"\\" + ownShortcut));
}

TEST_F(DesktopShortcutTest, AReadOnlyDesktopGetsNothing)
{
    const std::wstring locked = scratch / L"locked";
    ASSERT_TRUE(::CreateDirectoryW(locked.c_str(), nullptr));
    // The write permission is taken away with the host's chmod on the folder's Unix path.
    ASSERT_TRUE(testsupport::RunUnixCommand(L"chmod a-w " + testsupport::ShellQuoted(testsupport::UnixPathOf(locked))));
    // Checks that the lock took hold before relying on it.
    if (CanCreateFileIn(locked)) {
        GTEST_SKIP() << "the folder stays writable: running as root, whom no permission stops";
    }
    DesktopRedirect desktop(locked);
    EnsureDesktopShortcut();
    EXPECT_FALSE(FileExists(locked + L"\\" + ownShortcut));
}

} // namespace
