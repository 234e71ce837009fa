// Start-up cost of the client, idle cost, and memory, printed as figures.
//
//   bench_startup [path of VantorClient.exe]
//
// - Start-up: time from CreateProcess to the login window's first frame on screen, beside the
//   same time for this program started in its minimal mode, which only creates and presents a
//   layered window of the login window's size. Alternating runs, medians and their ratio.
// - Memory: private bytes of the client after start-up, beside the minimal program's. wine leaves
//   PrivateUsage at 0 and reports the process's private memory as PagefileUsage.
// - Idle: CPU time of the client over 10 s with the login window shown, and of this program in
//   its hand-over mode (the real start-up in-process, then the hand-over to the game window) over
//   10 s after the game window appeared. wine reports no CPU times of other processes, so they
//   are read from the Unix process behind each one (/proc through wine's Z: drive).
// Every child is ended through its own exit path (the tray menu's exit command, or WM_CLOSE).
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

#include "app/KestrinApp.h"
#include "edition/EditionProfile.h"
#include "framework/GdiObject.h"
#include "browser/PrivateMessages.h"
#include "login/VantorLoginDlg.h"
#include "resource.h"

namespace {

constexpr int loginWidth = 867;
constexpr int loginHeight = 606;
constexpr int runs = 5;
constexpr DWORD idleMs = 10000;

// A child process, ended and closed with the object.
class Child {
public:
    explicit Child(std::wstring commandLine)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        m_started = ::GetTickCount64();
        ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                         &m_process);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child()
    {
        if (m_process.hProcess != nullptr) {
            if (::WaitForSingleObject(m_process.hProcess, 15000) != WAIT_OBJECT_0) {
                ::TerminateProcess(m_process.hProcess, 99);
            }
            ::CloseHandle(m_process.hThread);
            ::CloseHandle(m_process.hProcess);
        }
    }
    bool Running() const { return m_process.hProcess != nullptr; }
    DWORD Id() const { return m_process.dwProcessId; }
    HANDLE Handle() const { return m_process.hProcess; }
    ULONGLONG Started() const { return m_started; }

private:
    PROCESS_INFORMATION m_process{};
    ULONGLONG m_started = 0;
};

struct WindowSearch {
    DWORD processId;
    int width;
    int height;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hWnd, &owner);
    RECT r{};
    ::GetWindowRect(hWnd, &r);
    if (owner == search->processId && ::IsWindowVisible(hWnd) &&
        (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0 && r.right - r.left == search->width &&
        r.bottom - r.top == search->height) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindVisibleWindow(DWORD processId, int width, int height)
{
    WindowSearch search{processId, width, height, nullptr};
    ::EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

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
    const ULONGLONG end = child.Started() + 60000;
    while (::GetTickCount64() < end) {
        window = FindVisibleWindow(child.Id(), loginWidth, loginHeight);
        if (window != nullptr && ShowsPixels(window)) {
            return static_cast<double>(::GetTickCount64() - child.Started());
        }
        ::Sleep(1);
    }
    return -1;
}

std::string ReadUnixFile(const std::wstring& path)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string text(4096, '\0');
    DWORD read = 0;
    ::ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    ::CloseHandle(file);
    text.resize(read);
    return text;
}

// The Unix process behind a child: the one whose command line starts with `program` (as wine
// started it, a Windows path) followed by `argument` when one is given. 0 when none is found.
int UnixProcessOf(const std::wstring& program, const std::wstring& argument)
{
    WIN32_FIND_DATAW entry{};
    HANDLE search = ::FindFirstFileW(L"Z:\\proc\\*", &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int found = 0;
    do {
        const int pid = _wtoi(entry.cFileName);
        if (pid <= 0) {
            continue;
        }
        const std::string line = ReadUnixFile(L"Z:\\proc\\" + std::wstring(entry.cFileName) + L"\\cmdline");
        std::wstring expected = program + L'\0' + argument;
        if (!argument.empty()) {
            expected += L'\0';
        }
        if (std::wstring(line.begin(), line.end()).rfind(expected, 0) == 0) {
            found = pid;
        }
    } while (found == 0 && ::FindNextFileW(search, &entry));
    ::FindClose(search);
    return found;
}

// User and system time of a Unix process so far, in milliseconds (clock ticks of 10 ms).
double UnixCpuMs(int pid)
{
    const std::string stat = ReadUnixFile(L"Z:\\proc\\" + std::to_wstring(pid) + L"\\stat");
    const auto end = stat.rfind(')');
    if (end == std::string::npos) {
        return -1;
    }
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    double ticks = 0;
    for (int i = 0; i < 13 && fields >> field; ++i) {
        if (i == 11 || i == 12) { // utime, stime
            ticks += std::stod(field);
        }
    }
    return ticks * 10;
}

double IdleCpuMs(int pid)
{
    const double before = UnixCpuMs(pid);
    ::Sleep(idleMs);
    return UnixCpuMs(pid) - before;
}

double PrivateMiB(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof(memory);
    ::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory));
    return static_cast<double>(memory.PagefileUsage) / 1048576;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::wstring ThisProgram()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

std::wstring DefaultClientPath()
{
    std::wstring path = ThisProgram();
    path.resize(path.rfind(L'\\'));     // bench folder
    path.resize(path.rfind(L'\\') + 1); // build folder
    return path + L"VantorClient.exe";
}

void ExitClient(HWND login) { ::PostMessageW(login, WM_COMMAND, ID_TRAY_EXIT, 0); }

// ---- minimal mode: one layered window of the login window's size, presented once ------------
LRESULT CALLBACK MinimalProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

int RunMinimal()
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = &MinimalProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"MinimalLayered";
    ::RegisterClassW(&wc);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const POINT origin{work.left + (work.right - work.left - loginWidth) / 2,
                       work.top + (work.bottom - work.top - loginHeight) / 2};
    HWND hWnd = ::CreateWindowExW(WS_EX_LAYERED, wc.lpszClassName, L"minimal", WS_POPUP, origin.x, origin.y,
                                  loginWidth, loginHeight, nullptr, nullptr, wc.hInstance, nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), loginWidth, loginHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    GdiObject<HBITMAP> surface(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    std::fill_n(static_cast<DWORD*>(bits), loginWidth * loginHeight, 0xFF606060u);
    {
        WindowDC windowDc(hWnd);
        MemoryDC memory(windowDc.Get());
        SelectedObject selected(memory.Get(), surface.Get());
        POINT source{0, 0};
        SIZE size{loginWidth, loginHeight};
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        ::UpdateLayeredWindow(hWnd, windowDc.Get(), const_cast<POINT*>(&origin), &size, memory.Get(), &source, 0,
                              &blend, ULW_ALPHA);
    }
    ::ShowWindow(hWnd, SW_SHOW);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&msg);
    }
    return 0;
}

// ---- hand-over mode: the real start-up in this process, then the game window ------------------
int RunHandOver()
{
    CKestrinApp app;
    if (!app.InitInstance()) {
        return 2;
    }
    PostString(app.loginDialog->m_hWnd, UM_OPEN_GAME, app.clientUrl + L"?" + g_profile.clientMarker);
    return app.Run();
}

struct GameSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchGameWindow(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<GameSearch*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hWnd, &owner);
    const auto exStyle = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_EXSTYLE));
    if (owner == search->processId && ::IsWindowVisible(hWnd) && (exStyle & WS_EX_APPWINDOW) != 0 &&
        (exStyle & WS_EX_LAYERED) == 0) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

// The game window: the visible, not layered window with its own taskbar button.
HWND FindGameWindow(DWORD processId)
{
    GameSearch search{processId, nullptr};
    ::EnumWindows(&MatchGameWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int Measure(const std::wstring& client)
{
    std::printf("client: %ls\n", client.c_str());
    std::vector<double> clientMs, minimalMs;
    double clientPrivate = -1, minimalPrivate = -1;
    double idleLogin = -1;
    for (int run = 0; run < runs; ++run) {
        {
            Child child(L"\"" + client + L"\"");
            HWND login = nullptr;
            clientMs.push_back(child.Running() ? TimeToFirstFrame(child, login) : -1);
            if (login != nullptr) {
                ::Sleep(2000); // start-up settles: the page request has been made
                clientPrivate = PrivateMiB(child.Handle());
                if (run == 0) {
                    idleLogin = IdleCpuMs(UnixProcessOf(client, L""));
                }
                ExitClient(login);
            }
        }
        {
            Child child(L"\"" + ThisProgram() + L"\" --minimal");
            HWND window = nullptr;
            minimalMs.push_back(child.Running() ? TimeToFirstFrame(child, window) : -1);
            if (window != nullptr) {
                ::Sleep(2000);
                minimalPrivate = PrivateMiB(child.Handle());
                ::PostMessageW(window, WM_CLOSE, 0, 0);
            }
        }
        std::printf("run %d: client %.0f ms, minimal %.0f ms\n", run + 1, clientMs.back(), minimalMs.back());
    }
    const double clientMedian = Median(clientMs);
    const double minimalMedian = Median(minimalMs);
    std::printf("start-up to first frame (median of %d): client %.0f ms, minimal layered window %.0f ms, "
                "ratio %.2f\n",
                runs, clientMedian, minimalMedian, minimalMedian > 0 ? clientMedian / minimalMedian : 0.0);
    std::printf("private bytes after start-up: client %.1f MiB, minimal layered window %.1f MiB\n", clientPrivate,
                minimalPrivate);
    std::printf("idle CPU over %lu s with the login window shown: %.0f ms\n", idleMs / 1000, idleLogin);

    Child handOver(L"\"" + ThisProgram() + L"\" --handover");
    HWND game = nullptr;
    const ULONGLONG end = ::GetTickCount64() + 60000;
    while (game == nullptr && ::GetTickCount64() < end) {
        ::Sleep(10);
        game = FindGameWindow(handOver.Id());
    }
    if (game == nullptr) {
        std::printf("idle CPU after the hand-over: no game window appeared\n");
        ::TerminateProcess(handOver.Handle(), 98);
        return 1;
    }
    ::Sleep(2000);
    const double idleGame = IdleCpuMs(UnixProcessOf(ThisProgram(), L"--handover"));
    std::printf("idle CPU over %lu s after the hand-over (game window shown): %.0f ms\n", idleMs / 1000, idleGame);
    ::PostMessageW(::GetWindow(game, GW_OWNER), WM_COMMAND, ID_TRAY_EXIT, 0);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"--minimal") {
        return RunMinimal();
    }
    if (mode == L"--handover") {
        return RunHandOver();
    }
    return Measure(argc > 1 ? mode : DefaultClientPath());
}
