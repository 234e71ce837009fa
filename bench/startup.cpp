// Start-up cost of the client, idle cost, and memory, each beside a floor measured in the same run.
//
//   bench_startup [path of VantorClient.exe]
//
// - Start-up: time from CreateProcess to the login window's first frame on screen, beside the
//   same time for this program started in its minimal mode, which only creates and presents a
//   layered window of the login window's size. Alternating runs, medians and their ratio; then a
//   breakdown of where the client's time goes, from the real start-up run inside this program
//   with every step timestamped.
// - Memory: private bytes of the client after start-up, beside the minimal program's. wine leaves
//   PrivateUsage at 0 and reports the process's private memory as PagefileUsage.
// - Idle: CPU time over 10 s of the client with the login window shown, beside the minimal program
//   presenting the label's rectangle every 200 ms (the least an animation of it can cost); and of
//   this program in its hand-over mode (the real start-up in-process, then the hand-over to the game
//   window) over 10 s after the game window appeared, beside the idle minimal program. wine
//   reports no CPU times of other processes, so they are read from the Unix process behind each
//   one (/proc through wine's Z: drive).
// - At another display scale (a prefix at 200 %, see bench/run) only start-up and memory are
//   measured, beside a minimal window of the same pixel size; the memory's floor adds the bytes
//   of the login window's pictures at that scale.
// Every child is ended through its own exit path (the tray menu's exit command, or WM_CLOSE).
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/KestrinApp.h"
#include "edition/EditionProfile.h"
#include "framework/DisplayScale.h"
#include "framework/GdiObject.h"
#include "framework/GdiplusSession.h"
#include "login/VantorLoginDlg.h"
#include "shell/ClientPaths.h"
#include "resource.h"
#include "support/BenchFigures.h"
#include "support/ChildProcess.h"
#include "support/ClientWindows.h"
#include "support/UnixProcess.h"

namespace {

using bench::Child;
using bench::ExitClient;
using bench::FindGameWindow;
using bench::FindVisibleWindow;
using bench::LoginWindowSize;
using bench::Median;
using bench::NowMs;

constexpr int runs = 15; // a median of many: the machine may be shared, and medians of 9 swung by 0.2
constexpr DWORD idleMs = 10000;
constexpr int idleRuns = 3;

// Whether the window's picture has reached the screen: some pixel inside it is no longer the
// black of the empty X root.
bool ShowsPixels(HWND hWnd)
{
    RECT r{};
    ::GetWindowRect(hWnd, &r);
    HDC screen = ::GetDC(nullptr);
    bool drawn = false;
    for (int i = 1; i <= 5 && !drawn; ++i) {
        const COLORREF c = ::GetPixel(screen, r.left + (r.right - r.left) * i / 6, r.top + (r.bottom - r.top) / 2);
        drawn = c != CLR_INVALID && c != RGB(0, 0, 0);
    }
    ::ReleaseDC(nullptr, screen);
    return drawn;
}

// Milliseconds from the child's start to its first presented frame, or -1; `window` receives it.
double TimeToFirstFrame(const Child& child, HWND& window)
{
    const double end = child.Started() + 60000;
    while (NowMs() < end) {
        window = FindVisibleWindow(child.Id(), LoginWindowSize());
        if (window != nullptr && ShowsPixels(window)) {
            return NowMs() - child.Started();
        }
        ::Sleep(1);
    }
    return -1;
}

double PrivateMiB(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof(memory);
    ::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory));
    return static_cast<double>(memory.PagefileUsage) / 1048576;
}

// ---- minimal mode: one layered window of the login window's size, presented once ------------
// With `animate`, it then presents the loading label's rectangle every 200 ms, as a dirty
// rectangle of the same surface: the least an animation of the label can cost.
class MinimalWindow {
public:
    explicit MinimalWindow(bool animate) : m_animate(animate) {}

    int Run()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"MinimalLayered";
        ::RegisterClassW(&wc);
        RECT work{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        m_origin = POINT{work.left + (work.right - work.left - m_size.cx) / 2,
                         work.top + (work.bottom - work.top - m_size.cy) / 2};
        m_hWnd = ::CreateWindowExW(WS_EX_LAYERED, wc.lpszClassName, L"minimal", WS_POPUP, m_origin.x, m_origin.y,
                                   m_size.cx, m_size.cy, nullptr, nullptr, wc.hInstance, this);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), m_size.cx, m_size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        m_surface.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        std::fill_n(static_cast<DWORD*>(bits), m_size.cx * m_size.cy, 0xFF606060u);
        Present(nullptr);
        ::ShowWindow(m_hWnd, SW_SHOW);
        if (m_animate) {
            ::SetTimer(m_hWnd, 1, CVantorLoginDlg::animationPeriodMs, nullptr);
        }
        MSG msg;
        while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            ::DispatchMessageW(&msg);
        }
        return 0;
    }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            ::SetWindowLongPtrW(hWnd, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        } else if (message == WM_TIMER) {
            const POINT at = g_profile.loadingLabelPos;
            const RECT label = SystemScale().Px(RECT{at.x, at.y, at.x + 193, at.y + 25});
            reinterpret_cast<MinimalWindow*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA))->Present(&label);
        } else if (message == WM_DESTROY) {
            ::PostQuitMessage(0);
        }
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    }

    void Present(const RECT* dirty)
    {
        MemoryDC memory(nullptr);
        SelectedObject selected(memory.Get(), m_surface.Get());
        POINT source{0, 0};
        SIZE size = m_size;
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        UPDATELAYEREDWINDOWINFO info{sizeof(info), nullptr, dirty ? nullptr : &m_origin, &size, memory.Get(),
                                     &source, 0, &blend, ULW_ALPHA, dirty};
        ::UpdateLayeredWindowIndirect(m_hWnd, &info);
    }

    bool m_animate;
    SIZE m_size = LoginWindowSize();
    HWND m_hWnd = nullptr;
    POINT m_origin{};
    GdiObject<HBITMAP> m_surface;
};

// ---- breakdown mode: the real start-up in this process, every step timestamped ----------------
// Steps are seen from outside the client's code: the application's virtual steps, and the login
// window's and its companion's creation, initialisation and showing through window hooks.
class Timeline {
public:
    static Timeline& Current()
    {
        static Timeline timeline;
        return timeline;
    }
    void Mark(const char* step) { m_marks.push_back({step, NowMs(), PrivateMiB(::GetCurrentProcess())}); }
    void Write(const std::wstring& path) const
    {
        std::ofstream out(path.c_str());
        out.setf(std::ios::fixed);
        out.precision(3);
        for (const Step& mark : m_marks) {
            out << mark.at << '\t' << mark.privateMiB << '\t' << mark.name << '\n';
        }
    }

    HWND login = nullptr;
    HWND companion = nullptr;

private:
    struct Step {
        std::string name;
        double at;
        double privateMiB;
    };
    std::vector<Step> m_marks;
};

class TimedApp : public CKestrinApp {
public:
    void ApplyEditionOverrides() override
    {
        Timeline::Current().Mark("application framework ready");
        CKestrinApp::ApplyEditionOverrides();
    }
    std::unique_ptr<Backdrop> ComposeLoginBackground(DisplayScale scale) override
    {
        std::unique_ptr<Backdrop> background = CKestrinApp::ComposeLoginBackground(scale);
        Timeline::Current().Mark("login background's pictures found (read in place)");
        return background;
    }
    void SetUpLoginWindow() override
    {
        Timeline::Current().Mark("login window created (Create returned)");
        CKestrinApp::SetUpLoginWindow();
        Timeline::Current().Mark("set up: shown, timer started, page requested");
    }

protected:
    bool StartGdiplus() override
    {
        const bool started = CKestrinApp::StartGdiplus();
        Timeline::Current().Mark("GDI+ started");
        return started;
    }
};

LRESULT CALLBACK OnCreateWindow(int code, WPARAM wParam, LPARAM lParam)
{
    Timeline& timeline = Timeline::Current();
    if (code == HCBT_CREATEWND &&
        reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass == MAKEINTRESOURCEW(0x8002)) {
        if (timeline.login == nullptr) {
            timeline.login = reinterpret_cast<HWND>(wParam);
            timeline.Mark("login window object made, its creation begins");
        } else if (timeline.companion == nullptr) {
            timeline.companion = reinterpret_cast<HWND>(wParam);
            timeline.Mark("companion creation begins");
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

const char* WindowName(HWND hWnd)
{
    const Timeline& timeline = Timeline::Current();
    return hWnd == timeline.login ? "login window" : hWnd == timeline.companion ? "companion" : nullptr;
}

LRESULT CALLBACK BeforeMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<CWPSTRUCT*>(lParam);
    const char* name = WindowName(message->hwnd);
    if (code == HC_ACTION && name != nullptr) {
        if (message->message == WM_INITDIALOG) {
            Timeline::Current().Mark((std::string(name) + ": initialisation begins").c_str());
        } else if (message->message == WM_SHOWWINDOW && message->wParam != FALSE) {
            Timeline::Current().Mark((std::string(name) + " shown").c_str());
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<CWPRETSTRUCT*>(lParam);
    const char* name = WindowName(message->hwnd);
    if (code == HC_ACTION && name != nullptr && message->message == WM_INITDIALOG) {
        Timeline::Current().Mark((std::string(name) + ": initialisation ends").c_str());
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

int RunBreakdown(const std::wstring& marksFile)
{
    Timeline::Current().Mark("entry point reached (loader, libraries, static objects)");
    const DWORD thread = ::GetCurrentThreadId();
    HHOOK hooks[] = {::SetWindowsHookExW(WH_CBT, &OnCreateWindow, nullptr, thread),
                     ::SetWindowsHookExW(WH_CALLWNDPROC, &BeforeMessage, nullptr, thread),
                     ::SetWindowsHookExW(WH_CALLWNDPROCRET, &AfterMessage, nullptr, thread)};
    TimedApp app;
    const BOOL started = app.InitInstance();
    Timeline::Current().Mark("start-up done (desktop shortcut checked)");
    for (HHOOK hook : hooks) {
        ::UnhookWindowsHookEx(hook);
    }
    Timeline::Current().Write(marksFile);
    return started ? app.Run() : 2;
}

// Median time of each step, in the order the steps happen: for each run, each mark's time since
// the child was started and the child's private bytes then; the screen shows the first frame at
// the last mark.
void PrintBreakdown(const std::wstring& marksFile)
{
    std::map<std::string, std::vector<double>> at;
    std::map<std::string, std::vector<double>> privateMiB;
    for (int run = 0; run < runs; ++run) {
        ::DeleteFileW(marksFile.c_str());
        Child child(L"\"" + ExecutablePath() + L"\" --breakdown \"" + marksFile + L"\"");
        HWND login = nullptr;
        const double firstFrame = child.Running() ? TimeToFirstFrame(child, login) : -1;
        if (login == nullptr) {
            std::printf("breakdown run %d: no login window appeared\n", run + 1);
            continue;
        }
        ::Sleep(300);
        ExitClient(login);
        child.WaitForExit();
        std::ifstream in(marksFile.c_str());
        double stamp = 0;
        double memory = 0;
        std::string step;
        while (in >> stamp >> memory && std::getline(in >> std::ws, step)) {
            at[step].push_back(stamp - child.Started());
            privateMiB[step].push_back(memory);
        }
        at["first frame on screen"].push_back(firstFrame);
    }
    std::vector<std::pair<double, std::string>> steps;
    for (const auto& [step, times] : at) {
        steps.emplace_back(Median(times), step);
    }
    std::sort(steps.begin(), steps.end());
    std::printf("start-up breakdown (median of %d runs of the real start-up in this program): ms since "
                "CreateProcess, the step's own cost, private MiB after it\n",
                runs);
    double previous = 0;
    for (const auto& [time, step] : steps) {
        const double memory = privateMiB.count(step) != 0 ? Median(privateMiB[step]) : 0;
        std::printf("  %7.1f  %+7.1f  %5.2f  %s\n", time, time - previous, memory, step.c_str());
        std::printf("step\t%s\t%.1f\t%.1f\t%.2f\n", step.c_str(), time - previous, time, memory);
        previous = time;
    }
}

// The bytes of every picture the login window shows, as the client loads them at the system's
// scale: the background, the logo, the signs and glyphs with their states, the label's frames.
double PicturesMiB()
{
    GdiplusSession gdiplus;
    CKestrinApp app; // the edition the built client is
    app.ApplyEditionOverrides();
    const DisplayScale scale = SystemScale();
    std::vector<SkinImage> pictures;
    pictures.push_back(app.LoadLoginBackground(scale));
    pictures.push_back(app.LoadLogoImage(scale));
    for (int id : g_profile.loginButtonImageIds) {
        for (SkinImage& frame : LoadStateFrames(static_cast<WORD>(id), scale)) {
            pictures.push_back(std::move(frame));
        }
    }
    for (int id : g_profile.loadingFrameImageIds) {
        pictures.push_back(LoadPngResource(static_cast<WORD>(id), scale));
    }
    double bytes = 0;
    for (const SkinImage& picture : pictures) {
        bytes += 4.0 * WidthOf(*picture) * HeightOf(*picture);
    }
    std::printf("pictures of the login window at this scale: %zu, %.2f MiB\n", pictures.size(), bytes / 1048576);
    return bytes / 1048576;
}

void MeasureStartUp(const std::wstring& client)
{
    std::vector<double> clientMs, minimalMs, clientPrivate, minimalPrivate;
    for (int run = 0; run < runs; ++run) {
        {
            Child child(L"\"" + client + L"\"");
            HWND login = nullptr;
            clientMs.push_back(child.Running() ? TimeToFirstFrame(child, login) : -1);
            if (login != nullptr) {
                ::Sleep(2000); // start-up settles: the page request has been made
                clientPrivate.push_back(PrivateMiB(child.Handle()));
                ExitClient(login);
            }
        }
        {
            Child child(L"\"" + ExecutablePath() + L"\" --minimal");
            HWND window = nullptr;
            minimalMs.push_back(child.Running() ? TimeToFirstFrame(child, window) : -1);
            if (window != nullptr) {
                ::Sleep(2000);
                minimalPrivate.push_back(PrivateMiB(child.Handle()));
                ::PostMessageW(window, WM_CLOSE, 0, 0);
            }
        }
        std::printf("run %d: client %.0f ms, minimal %.0f ms\n", run + 1, clientMs.back(), minimalMs.back());
    }
    const std::string scale = bench::ScaleNamed();
    const bool base = scale.empty();
    const std::string name = "start-up to first presented frame" + scale + " (median of " + std::to_string(runs) + ")";
    bench::PrintRow(name.c_str(), Median(clientMs), "minimal layered window", Median(minimalMs), "ms",
                    base ? "x1.25" : "x1.5");
    // At another scale the pictures may be drawn anew, in the client's own memory: the floor
    // counts them.
    const double pictures = base ? 0 : PicturesMiB();
    const std::string memory = "private bytes 2 s after start-up" + scale;
    const std::string floor = base ? "minimal layered window" : "minimal layered window + the pictures in use";
    bench::PrintRow(memory.c_str(), Median(clientPrivate), floor.c_str(), Median(minimalPrivate) + pictures, "MiB",
                    base ? "x1.15" : "-");
}

// CPU over the idle time of a child started with `argument`, once `find` sees its window; `end`
// then closes that window's program.
template <class Find, class End>
double ChildIdleCpu(const std::wstring& program, const std::wstring& argument, Find find, End end)
{
    Child child(L"\"" + program + L"\"" + (argument.empty() ? L"" : L" " + argument));
    HWND window = nullptr;
    const double deadline = NowMs() + 60000;
    while (window == nullptr && NowMs() < deadline) {
        ::Sleep(10);
        window = find(child.Id());
    }
    if (window == nullptr) {
        ::TerminateProcess(child.Handle(), 98);
        return -1;
    }
    ::Sleep(5000); // start-up settles, the hand-over's page requests included
    const double cpu = bench::CpuMsWhileSleeping(bench::UnixProcessOf(program, argument), idleMs);
    end(window);
    return cpu;
}

void MeasureIdle(const std::wstring& client)
{
    const auto layered = [](DWORD id) { return FindVisibleWindow(id, LoginWindowSize()); };
    const auto close = [](HWND window) { ::PostMessageW(window, WM_CLOSE, 0, 0); };
    // CPU time comes in 10 ms ticks and the machine may be shared: a median of alternating runs.
    std::vector<double> login, animated;
    for (int run = 0; run < idleRuns; ++run) {
        login.push_back(ChildIdleCpu(client, L"", layered, &ExitClient));
        animated.push_back(ChildIdleCpu(ExecutablePath(), L"--minimal-animate", layered, close));
        std::printf("idle run %d: client %.0f ms, minimal animating %.0f ms\n", run + 1, login.back(), animated.back());
    }
    const std::string name = "CPU over 10 s idle, login window shown and animating (median of " +
                             std::to_string(idleRuns) + ")";
    bench::PrintRow(name.c_str(), Median(login), "minimal window presenting the label every 200 ms",
                    Median(animated), "ms", "x1.3");
    // The login window owns the game window and ends the run.
    const double handOver = ChildIdleCpu(ExecutablePath(), L"--handover", &FindGameWindow,
                                         [](HWND game) { ExitClient(::GetWindow(game, GW_OWNER)); });
    const double idle = ChildIdleCpu(ExecutablePath(), L"--minimal", layered, close);
    bench::PrintRow("CPU over 10 s idle after the hand-over", handOver, "idle minimal layered window", idle, "ms",
                    "<=10");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"--minimal" || mode == L"--minimal-animate") {
        return MinimalWindow(mode == L"--minimal-animate").Run();
    }
    if (mode == L"--handover") {
        return bench::RunHandOver();
    }
    if (mode == L"--breakdown" && argc > 2) {
        return RunBreakdown(argv[2]);
    }
    const std::wstring client = argc > 1 ? mode : bench::BuiltClient();
    // The table goes into the docs: name the client by its place in the build tree, not on this machine.
    std::printf("client: %ls\n", argc > 1 ? client.c_str() : L"VantorClient.exe of this build tree");
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // At another scale than 100 % only start-up and memory have targets.
    const bool base = SystemScale().IsBase();
    if (base) {
        PrintBreakdown(std::wstring(temp) + L"startup-marks.txt");
    }
    MeasureStartUp(client);
    if (base) {
        MeasureIdle(client);
    }
    return 0;
}
