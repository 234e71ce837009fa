// What a pointer resting on one of the client's buttons costs, measured from outside: the client's
// CPU time over 10 s with the pointer resting there, beside the same client's with the pointer
// away from its windows, in the same run.
//
//   bench_resting [path of VantorClient.exe]
//
// - Caption button: this program in its hand-over mode (the real client up to its game window),
//   the pointer on the caption's hide glyph.
// - Login sign: the client with its login window shown and animating, the pointer on the first
//   sign.
// The pointer rests on the button, then away, in turns, each time for 2 s before the 10 s begin
// (so a tooltip has shown and gone); medians of the turns.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "edition/EditionProfile.h"
#include "edition/SkinImages.h"
#include "framework/GdiplusSession.h"
#include "game/CaptionButtonPicture.h"
#include "game/CaptionGeometry.h"
#include "shell/ClientPaths.h"
#include "support/BenchFigures.h"
#include "support/ChildProcess.h"
#include "support/ClientWindows.h"
#include "support/UnixProcess.h"

namespace {

constexpr unsigned periodMs = 10000;
constexpr DWORD settleMs = 2000;
constexpr int turns = 5; // the animating login window alone swings by tens of milliseconds a turn

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Near the screen's bottom-right corner, where neither the login nor the game window reaches.
POINT AwayFromWindows()
{
    return POINT{::GetSystemMetrics(SM_CXSCREEN) - 5, ::GetSystemMetrics(SM_CYSCREEN) - 5};
}

// The hide glyph's centre, placed as the game window places it: from the window's right edge,
// as big as its picture.
POINT HideGlyph(HWND game)
{
    const GdiplusSession gdiplus;
    const std::vector<SkinImage> frames = LoadStateFrames(CaptionButtonPicture(CaptionHide));
    RECT window{};
    ::GetWindowRect(game, &window);
    RECT glyph = CaptionButtonRect(window.right - window.left, g_profile.captionLayout.hideOffset,
                                   SIZE{WidthOf(*frames.front()), HeightOf(*frames.front())});
    ::OffsetRect(&glyph, window.left, window.top);
    return Centre(glyph);
}

POINT FirstSign(HWND login)
{
    RECT sign{};
    ::GetWindowRect(::GetDlgItem(login, g_profile.loginButtonCtrlIds[0]), &sign);
    return Centre(sign);
}

struct Figures {
    double resting;
    double away;
};

// CPU of the child started as `program argument` with the pointer resting on the point that
// `locate` finds in the window that `find` finds, and with the pointer away. The client is ended
// through its own exit path.
template <class Find, class Locate>
Figures RestingAndAway(const std::wstring& program, const std::wstring& argument, Find find, Locate locate)
{
    bench::Child child(L"\"" + program + L"\"" + (argument.empty() ? L"" : L" " + argument));
    HWND window = nullptr;
    const double deadline = bench::NowMs() + 60000;
    while (window == nullptr && bench::NowMs() < deadline) {
        ::Sleep(10);
        window = find(child.Id());
    }
    if (window == nullptr) {
        ::TerminateProcess(child.Handle(), 98);
        return Figures{-1, -1};
    }
    ::Sleep(5000); // start-up settles, the page requests included
    const int pid = bench::UnixProcessOf(program, argument);
    const POINT spots[] = {locate(window), AwayFromWindows()};
    std::vector<double> cpu[2];
    for (int turn = 0; turn < turns; ++turn) {
        for (int spot = 0; spot < 2; ++spot) {
            ::SetCursorPos(spots[spot].x, spots[spot].y);
            ::Sleep(settleMs);
            cpu[spot].push_back(bench::CpuMsWhileSleeping(pid, periodMs));
        }
        std::printf("turn %d: resting %.0f ms, away %.0f ms\n", turn + 1, cpu[0].back(), cpu[1].back());
    }
    ::SetCursorPos(spots[1].x, spots[1].y);
    bench::ExitClient(::GetWindow(window, GW_OWNER) != nullptr ? ::GetWindow(window, GW_OWNER) : window);
    return Figures{bench::Median(cpu[0]), bench::Median(cpu[1])};
}

void PrintRow(const char* name, const Figures& figures)
{
    const std::string row = std::string(name) + " (median of " + std::to_string(turns) + ")";
    bench::PrintRow(row.c_str(), figures.resting, "pointer away from the client's windows", figures.away, "ms",
                    "+10");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"--handover") {
        return bench::RunHandOver();
    }
    const std::wstring client = argc > 1 ? mode : bench::BuiltClient();
    std::printf("client: %ls\n", client.c_str());
    std::printf("caption button (hand-over mode of this program):\n");
    PrintRow("CPU over 10 s, pointer resting on the game window caption's hide glyph",
             RestingAndAway(ExecutablePath(), L"--handover", &bench::FindGameWindow, &HideGlyph));
    std::printf("login sign:\n");
    const auto login = [](DWORD id) { return bench::FindVisibleWindow(id, bench::LoginWindowSize()); };
    PrintRow("CPU over 10 s, pointer resting on a login sign, login window animating",
             RestingAndAway(client, L"", login, &FirstSign));
    return 0;
}
