// Cache cleaning figures: SweepFolder against the command shell's own recursive delete on
// identical trees in the same run, and ClearUrlCache on a filled URL cache. Run it under wine in a
// throw-away prefix; it prints its figures.
#include <windows.h>

#include <wininet.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/CacheCleaning.h"
#include "game/SweepFolder.h"
#include "support/BenchFigures.h"

namespace {

// Each round builds two trees of 40 top folders, each with 49 subfolders.
constexpr int kTopFolders = 40;
constexpr int kSubFolders = 49;   // 40 + 40 * 49 = 2,000 folders
constexpr int kFilesPerFolder = 10; // 20,000 files
// Entries written to the URL cache before it is cleared.
constexpr int kCacheEntries = 5000;
// Rounds per figure; each round uses fresh folder names.
constexpr int kRounds = 3;

// Seconds on the same counter as bench::NowMs.
double Seconds() { return bench::NowMs() / 1000; }

// Creates `folder` and writes kFilesPerFolder small files into it.
void WriteFiles(const std::wstring& folder)
{
    ::CreateDirectoryW(folder.c_str(), nullptr);
    for (int f = 0; f < kFilesPerFolder; ++f) {
        const std::wstring path = folder + L"\\entry" + std::to_wstring(f) + L".dat";
        // CREATE_ALWAYS replaces a file of the same name, so a tree rebuilt over leftovers still
        // holds fixed contents.
        HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        // The 16 bytes written are exactly the text's characters, without its terminating zero.
        DWORD written = 0;
        ::WriteFile(file, "cached page body", 16, &written, nullptr);
        ::CloseHandle(file);
    }
}

// `root` holds the tree; the root itself is not counted.
void MakeTree(const std::wstring& root)
{
    ::CreateDirectoryW(root.c_str(), nullptr);
    // Each top folder gets its files and then its 49 subfolders with theirs: 40 + 40 × 49 = 2,000
    // folders and 20,000 files, or 22,000 entries per tree.
    for (int t = 0; t < kTopFolders; ++t) {
        const std::wstring top = root + L"\\top" + std::to_wstring(t);
        WriteFiles(top);
        for (int s = 0; s < kSubFolders; ++s) {
            WriteFiles(top + L"\\sub" + std::to_wstring(s));
        }
    }
}

// Entries left below `root` (files and folders), the root not counted.
int CountEntries(const std::wstring& root)
{
    WIN32_FIND_DATAW entry{};
    HANDLE find = ::FindFirstFileW((root + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int count = 0;
    do {
        const std::wstring name = entry.cFileName;
        // Every folder lists "." and "..", which are not entries.
        if (name == L"." || name == L"..") {
            continue;
        }
        ++count;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // A folder is counted itself and then searched, so a full tree counts 22,000.
            count += CountEntries(root + L"\\" + name);
        }
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    return count;
}

double RunShellDelete(const std::wstring& root)
{
    // The path is quoted so that a temp folder with spaces stays one argument.
    std::wstring command = L"cmd.exe /c rd /s /q \"" + root + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // The clock starts before the process is created, so cmd.exe's own start-up is part of the
    // figure.
    const double start = Seconds();
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                          &startup, &process)) {
        // -1 when cmd.exe cannot be started.
        return -1;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    const double elapsed = Seconds() - start;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return elapsed;
}

void BenchSweep(const std::wstring& base)
{
    std::printf("tree: %d folders, %d files each\n", kTopFolders * (1 + kSubFolders), kFilesPerFolder);
    double sweepTotal = 0;
    double shellTotal = 0;
    // These start high so that the first round's times replace them.
    double sweepBest = 1e9;
    double shellBest = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const std::wstring swept = base + L"\\swept" + std::to_wstring(round);
        const std::wstring shell = base + L"\\shell" + std::to_wstring(round);
        // Both trees are made before either delete is timed, so making them never overlaps a timed
        // delete.
        double start = Seconds();
        MakeTree(swept);
        MakeTree(shell);
        const double made = Seconds() - start;
        // Counted on the swept tree only; the shell tree is built the same way.
        const int entries = CountEntries(swept);

        start = Seconds();
        // Only the SweepFolder call is timed; counting what is left comes after.
        SweepFolder(swept);
        const double sweep = Seconds() - start;
        const int left = CountEntries(swept);
        const double rd = RunShellDelete(shell);
        // rd removes the root as well, so a missing root means the whole tree is gone.
        const bool shellDone = ::GetFileAttributesW(shell.c_str()) == INVALID_FILE_ATTRIBUTES;
        ::RemoveDirectoryW(swept.c_str());

        std::printf("round %d: %d entries (both trees made in %.2f s); SweepFolder %.3f s (%d left), "
                    "rd /s /q %.3f s (%s), ratio %.2f\n",
                    round + 1, entries, made, sweep, left, rd, shellDone ? "all gone" : "NOT all gone", sweep / rd);
        sweepTotal += sweep;
        shellTotal += rd;
        // With rounds of 1.2, 0.9 and 1.1 s the best is 0.9 s.
        sweepBest = std::min(sweepBest, sweep);
        shellBest = std::min(shellBest, rd);
    }
    // The mean ratio is total over total, which equals the ratio of the two means.
    std::printf("mean: SweepFolder %.3f s, rd /s /q %.3f s, ratio %.2f\n", sweepTotal / kRounds, shellTotal / kRounds,
                sweepTotal / shellTotal);
    // On a shared machine the fastest round is the one least disturbed by other work.
    std::printf("best: SweepFolder %.3f s, rd /s /q %.3f s, ratio %.2f\n", sweepBest, shellBest, sweepBest / shellBest);
    // The row carries the mean figures, not the best ones.
    bench::PrintRow("SweepFolder on 2,000 folders of 10 files (mean of 3)", sweepTotal / kRounds,
                    "cmd /c rd /s /q on an identical tree", shellTotal / kRounds, "s", "-");
}

int CountUrlCacheEntries()
{
    // 16 KiB holds each entry's description.
    BYTE buffer[16 * 1024];
    DWORD size = sizeof(buffer);
    auto* entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOW*>(buffer);
    HANDLE find = ::FindFirstUrlCacheEntryW(nullptr, entry, &size);
    if (find == nullptr) {
        return 0;
    }
    int count = 0;
    do {
        ++count;
        // Reset before each call, because each call writes back the size it used.
        size = sizeof(buffer);
    } while (::FindNextUrlCacheEntryW(find, entry, &size));
    ::FindCloseUrlCache(find);
    return count;
}

void BenchUrlCache()
{
    const double start = Seconds();
    // A zero FILETIME serves as both the expiry and the last-modified time.
    const FILETIME never{};
    for (int i = 0; i < kCacheEntries; ++i) {
        const std::wstring url = L"http://game.test/assets/" + std::to_wstring(i) + L".png";
        // CreateUrlCacheEntryW fills this with the local path where the entry's content is written
        // before it is committed under the URL.
        wchar_t file[MAX_PATH] = {};
        ::CreateUrlCacheEntryW(url.c_str(), 0, L"png", file, 0);
        HANDLE handle = ::CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        ::WriteFile(handle, "png", 3, &written, nullptr);
        ::CloseHandle(handle);
        ::CommitUrlCacheEntryW(url.c_str(), file, never, never, NORMAL_CACHE_ENTRY, nullptr, 0, L"png", nullptr);
    }
    // Twenty cookies with a far expiry; the printed line names them as the entries left after
    // clearing.
    for (int i = 0; i < 20; ++i) {
        ::InternetSetCookieW((L"http://host" + std::to_wstring(i) + L".test/").c_str(), L"session",
                             L"kept; expires=Sat, 01-Jan-2050 00:00:00 GMT");
    }
    // The fill time covers both the cache entries and the cookies.
    const double filled = Seconds() - start;
    // Counted before clearing, so the line shows the counts before and after.
    const int before = CountUrlCacheEntries();

    const double clearStart = Seconds();
    const BOOL cleared = ClearUrlCache();
    const double clear = Seconds() - clearStart;
    std::printf("URL cache: %d entries (filled in %.2f s); ClearUrlCache %.3f s (result %d, %d left: the cookies)\n",
                before, filled, clear, cleared, CountUrlCacheEntries());
}

} // namespace

int wmain()
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its path with a backslash, so the name is appended directly.
    const std::wstring base = std::wstring(temp) + L"sweep-bench";
    ::CreateDirectoryW(base.c_str(), nullptr);
    // Each round's folders sit in base, and RemoveDirectoryW removes base only once they are all
    // gone.
    BenchSweep(base);
    ::RemoveDirectoryW(base.c_str());
    // The URL cache is measured after the folder trees are cleaned away.
    BenchUrlCache();
    return 0;
}
