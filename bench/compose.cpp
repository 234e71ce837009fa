// Cost of one composition of the login-sized translucent window (the composed login background,
// 867 x 606, under six sign and glyph buttons and the loading label), beside the cost of a plain
// copy of a surface of the same size, and the process's GDI and USER objects before and after
// many compositions.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

#include "edition/EditionProfile.h"
#include "app/VantorClientApp.h"
#include "framework/GdiObject.h"
#include "framework/GdiplusSession.h"
#include "framework/LoadedLibrary.h"
#include "resource.h"
#include "translucent/StandardDialog.h"
#include "translucent/TranslucentButton.h"
#include "translucent/TranslucentDialog.h"
#include "translucent/TranslucentStatic.h"

namespace {

constexpr int rounds = 10000;
constexpr int logoBand = 50;

class LoginSizedDialog : public CTranslucentDialog {
public:
    explicit LoginSizedDialog(SkinImage background)
        : CTranslucentDialog(IDD_LOGIN, std::move(background)), m_frame(LoadPngResource(IDB_LOADING_1))
    {
    }
    ~LoginSizedDialog() override { DestroyWindow(); }

protected:
    std::unique_ptr<CStandardDialog> CreateCompanionDialog() override { return nullptr; }
    void DoDataExchange(CDataExchange* dx) override
    {
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            DDX_Control(dx, g_profile.loginButtonCtrlIds[i], m_buttons[i]);
        }
        DDX_Control(dx, IDC_LOADING_LABEL, m_label);
    }
    void CreateChildWidgets() override
    {
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            m_buttons[i].SetStateImages(LoadButtonImages(static_cast<WORD>(g_profile.loginButtonImageIds[i])));
            AddRenderChild(&m_buttons[i]);
            RECT rect{};
            m_buttons[i].GetWindowRect(&rect);
            const POINT at = g_profile.loginButtonPos[i];
            m_buttons[i].MoveWindow(at.x, at.y + logoBand, rect.right - rect.left, rect.bottom - rect.top);
        }
        m_label.SetImage(m_frame.get());
        m_label.MoveWindow(g_profile.loadingLabelPos.x, g_profile.loadingLabelPos.y,
                           static_cast<int>(m_frame->GetWidth()), static_cast<int>(m_frame->GetHeight()));
        AddRenderChild(&m_label);
    }

private:
    std::array<CTranslucentButton, 6> m_buttons;
    CTranslucentStatic m_label;
    SkinImage m_frame;
};

struct Figures {
    double mean;
    double median;
};

Figures Time(int count, const std::function<void()>& work)
{
    LARGE_INTEGER frequency{};
    ::QueryPerformanceFrequency(&frequency);
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        LARGE_INTEGER start{};
        LARGE_INTEGER end{};
        ::QueryPerformanceCounter(&start);
        work();
        ::QueryPerformanceCounter(&end);
        ms.push_back(static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
                     static_cast<double>(frequency.QuadPart));
    }
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
    return Figures{mean, ms[ms.size() / 2]};
}

// GDI objects in use by the process as wine's shared GDI handle table records them (the table
// PEB.GdiSharedHandleTable points to; wine's entries are 24 bytes with the type byte at offset 14).
// Wine leaves GetGuiResources unimplemented, so this is the reading that shows a leak there.
int WineGdiHandlesInUse()
{
    LoadedLibrary ntdll(L"ntdll.dll");
    const auto currentPeb = ntdll.Proc<PVOID(WINAPI*)()>("RtlGetCurrentPeb");
    if (currentPeb == nullptr) {
        return -1;
    }
    const auto* peb = static_cast<const BYTE*>(currentPeb());
    const auto* table = *reinterpret_cast<const BYTE* const*>(peb + 0x94);
    if (table == nullptr) {
        return -1;
    }
    int used = 0;
    for (int i = 0; i < 0x10000; ++i) {
        used += table[i * 24 + 14] != 0 ? 1 : 0;
    }
    return used;
}

BOOL CALLBACK CountWindow(HWND hWnd, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    ::EnumChildWindows(hWnd, &CountWindow, count);
    return TRUE;
}

void PrintObjects(const char* when)
{
    HANDLE process = ::GetCurrentProcess();
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    ::GetProcessMemoryInfo(process, &memory, sizeof(memory));
    int windows = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&windows));
    std::printf("%-22s GetGuiResources GDI %lu USER %lu | wine GDI table %d | windows %d | committed %lu KiB\n",
                when, ::GetGuiResources(process, GR_GDIOBJECTS), ::GetGuiResources(process, GR_USEROBJECTS),
                WineGdiHandlesInUse(), windows, static_cast<unsigned long>(memory.PagefileUsage / 1024));
}

Figures TimePlainCopy(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    GdiObject<HBITMAP> source(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    GdiObject<HBITMAP> target(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    MemoryDC sourceDc(nullptr);
    MemoryDC targetDc(nullptr);
    SelectedObject selectedSource(sourceDc.Get(), source.Get());
    SelectedObject selectedTarget(targetDc.Get(), target.Get());
    return Time(rounds, [&] {
        ::BitBlt(targetDc.Get(), 0, 0, width, height, sourceDc.Get(), 0, 0, SRCCOPY);
        ::GdiFlush();
    });
}

} // namespace

int wmain()
{
    GdiplusSession gdiplus;
    CVantorClientApp app;
    LoginSizedDialog dialog(app.ComposeLoginBackground());
    if (!gdiplus.Started() || !dialog.Create(IDD_LOGIN)) {
        std::printf("could not create the login-sized window\n");
        return 1;
    }
    RECT rect{};
    dialog.GetWindowRect(&rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    std::printf("surface %d x %d, background and 7 children, %d rounds each\n", width, height, rounds);
    std::printf("(GetGuiResources reads 0 where the system does not report it, as under wine)\n");

    dialog.ComposeAndPresent(); // warm-up: first use of fonts, codecs and the layered window
    PrintObjects("before:");
    const Figures compose = Time(rounds, [&] { dialog.ComposeAndPresent(); });
    PrintObjects("after:");
    const Figures copy = TimePlainCopy(width, height);

    std::printf("ComposeAndPresent   mean %8.3f ms   median %8.3f ms\n", compose.mean, compose.median);
    std::printf("plain surface copy  mean %8.3f ms   median %8.3f ms   (floor)\n", copy.mean, copy.median);
    return 0;
}
