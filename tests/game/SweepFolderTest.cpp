// The folder sweep on real trees: what goes, what stays, in which order, and that links out of the
// swept folder are neither followed nor removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TempTree.h"
#include "game/SweepFolder.h"
#include "support/UserValueOverride.h"

namespace {

using gametest::MakeUnixLink;
using gametest::RemoveUnixLink;
using gametest::TempTree;
using testsupport::UserValueOverride;
using testsupport::userShellFolders;

// One path of the test tree, relative to its root, with whether the sweep must leave it.
struct Entry {
    const wchar_t* path;
    DWORD attributes; // 0: a folder made by its files, or a file with normal attributes
    bool folder;
    // True when the sweep must leave the path in place.
    bool stays;
};

// Each file is listed before its folder, so a folder's attributes, such as read-only or hidden,
// are set after its contents were made. desktop.ini in any letter case stays and keeps every
// folder above it; names that merely contain it, like desktop.ini.bak, go. keep-deep stays through
// inner, while its folder other goes.
const Entry kTree[] = {
    {L"plain.txt", 0, false, false},
    {L"desktop.ini", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false, true},
    {L"read-only.txt", FILE_ATTRIBUTE_READONLY, false, false},
    {L"hidden.txt", FILE_ATTRIBUTE_HIDDEN, false, false},
    {L"system.txt", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false, false},
    {L"desktop.ini.bak", 0, false, false},
    {L"old desktop.ini", 0, false, false},
    {L"desktop.in", 0, false, false},
    {L"sub\\one.bin", 0, false, false},
    {L"sub\\deep\\deeper\\three.bin", FILE_ATTRIBUTE_READONLY, false, false},
    {L"sub\\deep\\deeper", 0, true, false},
    {L"sub\\deep", 0, true, false},
    {L"sub", 0, true, false},
    {L"locked-folder\\inside.txt", 0, false, false},
    {L"locked-folder", FILE_ATTRIBUTE_READONLY, true, false},
    {L"hidden-folder\\inside.txt", FILE_ATTRIBUTE_HIDDEN, false, false},
    {L"hidden-folder", FILE_ATTRIBUTE_HIDDEN, true, false},
    {L"empty-folder", 0, true, false},
    {L"keep\\DeskTop.INI", 0, false, true},
    {L"keep\\junk.txt", FILE_ATTRIBUTE_READONLY, false, false},
    {L"keep", 0, true, true},
    {L"keep-deep\\inner\\DESKTOP.ini", 0, false, true},
    {L"keep-deep\\inner\\cached.htm", 0, false, false},
    {L"keep-deep\\inner", 0, true, true},
    {L"keep-deep\\other\\cached.js", 0, false, false},
    {L"keep-deep\\other", 0, true, false},
    {L"keep-deep", 0, true, true},
};

TEST(SweepFolder, DeletesEverythingButDesktopIniAndTheFoldersThatKeepOne)
{
    TempTree tree;
    for (const Entry& e : kTree) {
        if (e.folder) {
            tree.Folder(e.path);
            // Attributes are set on a folder only when the table names some; 0 leaves the folder
            // as its files made it.
            if (e.attributes != 0) {
                ::SetFileAttributesW(tree.Path(e.path).c_str(), e.attributes | FILE_ATTRIBUTE_DIRECTORY);
            }
        } else {
            // A file with 0 gets FILE_ATTRIBUTE_NORMAL, since 0 stands for normal attributes in
            // the table.
            tree.File(e.path, e.attributes != 0 ? e.attributes : FILE_ATTRIBUTE_NORMAL);
        }
    }
    // Makes sure the read-only attribute really took, so the sweep has to clear it before it can
    // delete the file.
    ASSERT_TRUE(::GetFileAttributesW(tree.Path(L"read-only.txt").c_str()) & FILE_ATTRIBUTE_READONLY);

    EXPECT_TRUE(SweepFolder(tree.Root()));

    // An empty relative path names the root itself.
    EXPECT_TRUE(tree.Exists(L"")) << "the swept folder itself stays";
    for (const Entry& e : kTree) {
        EXPECT_EQ(tree.Exists(e.path), e.stays) << std::string(e.path, e.path + wcslen(e.path));
    }
}

TEST(SweepFolder, NeverClimbsAboveTheSweptFolder)
{
    TempTree tree;
    tree.File(L"beside.txt");
    tree.File(L"target\\inside.txt");
    // Sweeping a subfolder empties it but keeps both the subfolder and the file next to it.
    EXPECT_TRUE(SweepFolder(tree.Path(L"target")));
    EXPECT_TRUE(tree.Exists(L"beside.txt"));
    EXPECT_TRUE(tree.Exists(L"target"));
    EXPECT_FALSE(tree.Exists(L"target\\inside.txt"));
}

TEST(SweepFolder, FolderThatCannotBeListedGivesFalse)
{
    TempTree tree;
    tree.File(L"a-file.txt");
    // A missing path and a path to a file both give false and remove nothing.
    EXPECT_FALSE(SweepFolder(tree.Path(L"missing")));
    EXPECT_FALSE(SweepFolder(tree.Path(L"a-file.txt")));
    EXPECT_TRUE(tree.Exists(L"a-file.txt"));
}

TEST(SweepFolder, FileInUseStaysWithItsFoldersAndTheRestGoes)
{
    TempTree tree;
    tree.File(L"busy\\deeper\\open.dat");
    tree.File(L"busy\\deeper\\closed.dat");
    tree.File(L"busy\\sibling.dat");
    tree.File(L"other\\gone.dat");
    // The handle shares reading only, not deleting, so the file cannot be deleted while the handle
    // is open.
    HANDLE open = ::CreateFileW(tree.Path(L"busy\\deeper\\open.dat").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(open, INVALID_HANDLE_VALUE);

    // One file that cannot go does not make the sweep report failure.
    EXPECT_TRUE(SweepFolder(tree.Root()));
    ::CloseHandle(open);

    EXPECT_TRUE(tree.Exists(L"busy\\deeper\\open.dat"));
    EXPECT_FALSE(tree.Exists(L"busy\\deeper\\closed.dat"));
    EXPECT_FALSE(tree.Exists(L"busy\\sibling.dat"));
    // busy and busy\deeper stay because they are not empty, while other is removed whole.
    EXPECT_FALSE(tree.Exists(L"other"));
}

// Wherever the listing puts a file in use (first, last, between), it stays and nothing else does.
TEST(SweepFolder, AFileInUseAnywhereInTheListingStopsNothingElse)
{
    // Each name in turn is held open, so the busy file falls at a different place in whatever
    // order the folder is listed.
    const wchar_t* const files[] = {L"m.dat", L"c.dat", L"x.dat", L"a.dat", L"q.dat"};
    for (const wchar_t* busy : files) {
        TempTree tree;
        for (const wchar_t* name : files) {
            tree.File(name);
        }
        HANDLE open =
            ::CreateFileW(tree.Path(busy).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(open, INVALID_HANDLE_VALUE);

        EXPECT_TRUE(SweepFolder(tree.Root()));
        ::CloseHandle(open);

        for (const wchar_t* name : files) {
            // name == busy compares pointers, which is enough because both come from the same
            // array.
            EXPECT_EQ(tree.Exists(name), name == busy) << "in use: " << std::string(busy, busy + wcslen(busy))
                                                       << ", looking at " << std::string(name, name + wcslen(name));
        }
    }
}

// A cache folder that is a link, or lies behind one, may lead to the player's own files: a
// documents folder, a profile, a drive.
TEST(SweepFolder, NothingIsSweptThroughALinkedCacheFolder)
{
    TempTree documents;
    documents.File(L"letter.doc");
    documents.File(L"inner\\letter.doc");
    TempTree old;
    ASSERT_TRUE(MakeUnixLink(documents.Root(), old.Path(L"cache")));

    // The link itself, the link with a trailing backslash and a folder reached through the link
    // must all give false.
    for (const wchar_t* swept : {L"cache\\inner", L"cache", L"cache\\"}) {
        EXPECT_FALSE(SweepFolder(old.Path(swept))) << std::string(swept, swept + wcslen(swept));
        EXPECT_TRUE(documents.Exists(L"letter.doc"));
        EXPECT_TRUE(documents.Exists(L"inner\\letter.doc"));
    }
    EXPECT_TRUE(RemoveUnixLink(old.Path(L"cache")));
}

// A shell folder setting gone wrong must not point the sweep at the player's own folders.
TEST(SweepFolder, TheUsersFoldersAndWhatHoldsThemAreNeverSwept)
{
    // Each value under the user shell folders key is pointed in turn at the test folder; the last
    // one is named by its identifier.
    for (const wchar_t* setting : {L"Personal", L"Desktop", L"My Pictures", L"{374DE290-123F-4565-9164-39C4925E467B}"}) {
        TempTree tree;
        tree.File(L"me\\Folder\\letter.doc");
        // The override lasts for one turn of the loop, so each setting is checked on its own.
        const UserValueOverride redirect(userShellFolders, setting, tree.Path(L"me\\Folder"), REG_EXPAND_SZ);
        EXPECT_FALSE(SweepFolder(tree.Path(L"me\\Folder")));
        // The parent that holds a user folder is refused as well, not only the folder itself.
        EXPECT_FALSE(SweepFolder(tree.Path(L"me")));
        EXPECT_TRUE(tree.Exists(L"me\\Folder\\letter.doc")) << std::string(setting, setting + wcslen(setting));
    }
}

TEST(SweepFolder, ALinkToNothingGivesFalse)
{
    TempTree gone;
    gone.Folder(L"moved");
    TempTree old;
    ASSERT_TRUE(MakeUnixLink(gone.Path(L"moved"), old.Path(L"cache")));
    // Removing the target leaves the link pointing at nothing.
    ASSERT_TRUE(::RemoveDirectoryW(gone.Path(L"moved").c_str()));
    EXPECT_FALSE(SweepFolder(old.Path(L"cache")));
    EXPECT_TRUE(RemoveUnixLink(old.Path(L"cache")));
}

// Links made on the Unix side list as folders marked as reparse points. Removing one through
// the Windows calls would delete an empty target, and sweeping into it would empty a full one.
TEST(SweepFolder, LeavesLinksAndEverythingBehindThemAlone)
{
    TempTree outside;
    outside.File(L"full\\precious.txt");
    outside.File(L"full\\nested\\precious.txt", FILE_ATTRIBUTE_READONLY);
    outside.Folder(L"empty");
    outside.File(L"single.txt");
    TempTree cache;
    cache.File(L"cached.htm");
    ASSERT_TRUE(MakeUnixLink(outside.Path(L"full"), cache.Path(L"to-full")));
    ASSERT_TRUE(MakeUnixLink(outside.Path(L"empty"), cache.Path(L"to-empty")));
    ASSERT_TRUE(MakeUnixLink(outside.Path(L"single.txt"), cache.Path(L"to-file")));
    // The link must read exactly as a folder that is a reparse point, the form this test covers.
    ASSERT_EQ(::GetFileAttributesW(cache.Path(L"to-full").c_str()),
              static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));

    // The sweep succeeds although the links are skipped.
    EXPECT_TRUE(SweepFolder(cache.Root()));

    EXPECT_FALSE(cache.Exists(L"cached.htm"));
    // The links stay, and so do their targets and what is in them, read-only attribute included.
    EXPECT_TRUE(cache.Exists(L"to-full"));
    EXPECT_TRUE(cache.Exists(L"to-empty"));
    EXPECT_TRUE(outside.Exists(L"full\\precious.txt"));
    EXPECT_TRUE(outside.Exists(L"full\\nested\\precious.txt"));
    EXPECT_TRUE(::GetFileAttributesW(outside.Path(L"full\\nested\\precious.txt").c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(outside.Exists(L"empty"));
    EXPECT_TRUE(outside.Exists(L"single.txt"));

    // Removing a link succeeds only while it still exists, which also checks that to-file was
    // left.
    for (const wchar_t* link : {L"to-full", L"to-empty", L"to-file"}) {
        EXPECT_TRUE(RemoveUnixLink(cache.Path(link)));
    }
}

// Removal notifications of the whole tree, in the order the file system reported them.
class RemovalWatch {
public:
    // Opens the root for listing with backup semantics, which a folder handle needs, and for
    // overlapped reads that signal a manual-reset event.
    explicit RemovalWatch(const std::wstring& root)
        : m_folder(::CreateFileW(root.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr)),
          m_event(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        // Armed at once, so removals made right after construction are caught.
        Arm();
    }
    // The pending watch is cancelled before the handles close, so nothing writes into the buffer
    // afterwards.
    ~RemovalWatch()
    {
        ::CancelIo(m_folder);
        ::CloseHandle(m_folder);
        ::CloseHandle(m_event);
    }

    // Collects removals until `count` arrived or no more came for a while.
    std::vector<std::wstring> Collect(size_t count)
    {
        // Each wait allows 2000 milliseconds for the next batch; a quiet spell of that length ends
        // the collection with what arrived so far, which may be fewer than count.
        while (m_removed.size() < count && ::WaitForSingleObject(m_event, 2000) == WAIT_OBJECT_0) {
            DWORD bytes = 0;
            ::GetOverlappedResult(m_folder, &m_overlapped, &bytes, FALSE);
            // Zero bytes means the batch did not fit the buffer and its details were lost, so
            // nothing is read from it.
            for (size_t offset = 0; bytes != 0;) {
                const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(m_buffer + offset);
                if (info->Action == FILE_ACTION_REMOVED) {
                    // FileNameLength counts bytes and the name has no terminator, so the string is
                    // built from the length in characters, giving a path relative to the root such
                    // as a\b\c\c1.txt.
                    m_removed.emplace_back(info->FileName, info->FileNameLength / sizeof(wchar_t));
                }
                // The last record of a batch has a NextEntryOffset of 0.
                if (info->NextEntryOffset == 0) {
                    break;
                }
                offset += info->NextEntryOffset;
            }
            // Re-armed after each batch, so the next removals are reported too.
            Arm();
        }
        return m_removed;
    }

private:
    // Starts an asynchronous watch of the whole subtree for the names of files and folders.
    void Arm()
    {
        ::ResetEvent(m_event);
        // A fresh OVERLAPPED for each read, reusing the event that Collect waits on.
        m_overlapped = OVERLAPPED{};
        m_overlapped.hEvent = m_event;
        ::ReadDirectoryChangesW(m_folder, m_buffer, sizeof(m_buffer), TRUE,
                                FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME, nullptr, &m_overlapped, nullptr);
    }

    HANDLE m_folder;
    HANDLE m_event;
    OVERLAPPED m_overlapped{};
    // The records hold DWORD fields, hence the alignment; one batch holds up to 64 KiB.
    alignas(DWORD) BYTE m_buffer[64 * 1024];
    std::vector<std::wstring> m_removed;
};

// True when path lies below folder: folder must be a prefix followed by a backslash, so a\b\c is
// inside a\b, while a\bx and a\b itself are not.
bool IsInside(const std::wstring& path, const std::wstring& folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == L'\\';
}

TEST(SweepFolder, EmptiesAndRemovesEachFolderBeforeGoingOn)
{
    TempTree tree;
    const std::wstring folders[] = {L"a", L"a\\b", L"a\\b\\c", L"d", L"d\\e"};
    tree.File(L"a\\a1.txt");
    tree.File(L"a\\a2.txt");
    tree.File(L"a\\b\\b1.txt");
    tree.File(L"a\\b\\c\\c1.txt");
    tree.File(L"d\\e\\e1.txt");
    tree.File(L"d\\d1.txt");
    tree.File(L"top1.txt");
    tree.File(L"top2.txt");
    // Eight files and five folders, each removed once.
    constexpr size_t kEntries = 13;
    // The watch starts before the sweep, so every removal is reported.
    RemovalWatch watch(tree.Root());

    ASSERT_TRUE(SweepFolder(tree.Root()));
    const std::vector<std::wstring> removed = watch.Collect(kEntries);
    ASSERT_EQ(removed.size(), kEntries);

    // Between the first removal inside a folder and the folder's own removal, only things inside it go.
    for (const std::wstring& folder : folders) {
        // Where the folder itself was removed.
        const auto self = std::find(removed.begin(), removed.end(), folder);
        ASSERT_NE(self, removed.end());
        // The first removal of anything below the folder.
        const auto first = std::find_if(removed.begin(), removed.end(),
                                        [&](const std::wstring& p) { return IsInside(p, folder); });
        ASSERT_LT(first, self) << std::string(folder.begin(), folder.end()) << " went before its contents";
        // For a, a removal of top1.txt or of anything under d between a\a1.txt and a would mean
        // the sweep left a half emptied and worked elsewhere.
        for (auto it = first; it != self; ++it) {
            EXPECT_TRUE(IsInside(*it, folder)) << std::string(it->begin(), it->end()) << " went while "
                                               << std::string(folder.begin(), folder.end()) << " was half swept";
        }
    }
}

} // namespace
