// Cost of presenting the login window (the composed login background, 867 x 606 at 100 %, under
// six sign and glyph buttons and the loading label, all at the system's scale; no companion): a
// full ComposeAndPresent and one step of the loading animation, each beside the bare presentation
// it cannot beat, measured in the same run on a plain layered window of the same size:
// UpdateLayeredWindow of a prebuilt surface, and UpdateLayeredWindowIndirect of the same surface
// with the label's rectangle as the dirty rectangle. Then the process's GDI and window objects
// before and after many of both. In a prefix at another scale (bench/run runs one at 200 %) the
// rows say so.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/VantorClientApp.h"
#include "framework/DisplayScale.h"
#include "framework/GdiObject.h"
#include "framework/GdiplusSession.h"
#include "framework/LoadedLibrary.h"
#include "login/VantorLoginDlg.h"
#include "resource.h"
#include "support/BenchFigures.h"
#include "support/ClientWindows.h"
#include "translucent/SelectedSurface.h"
#include "translucent/StandardDialog.h"

namespace {

using bench::Median;
using bench::TimeEach;

constexpr int blocks = 10; // the kinds of work alternate in blocks, so that a busy spell hits all alike

// The login window itself, without its companion: only its surface is measured.
class LoginSizedDialog : public CVantorLoginDlg {
public:
    using CVantorLoginDlg::CVantorLoginDlg;
    ~LoginSizedDialog() override { DestroyWindow(); }

    // What a tick of the login window's animation timer does.
    void AnimationStep() { SendMessage(WM_TIMER, animationTimer); }
    RECT LabelRect() const
    {
        RECT rect{};
        m_loadingLabel.GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    }

protected:
    std::unique_ptr<CStandardDialog> CreateCompanionDialog() override { return nullptr; }
};

// A plain layered window of a given size with a prebuilt surface, laid out as the dialog's, holding
// the login background's premultiplied pixels, presented by the window system's calls alone.
class BareLayeredWindow {
public:
    BareLayeredWindow(const Backdrop& picture, POINT origin)
        : m_origin(origin), m_size(picture.Size()), m_surface(m_size.cx, m_size.cy)
    {
        m_hWnd = ::CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"Static", L"bare", WS_POPUP, origin.x,
                                   origin.y, m_size.cx, m_size.cy, nullptr, nullptr, nullptr, nullptr);
        picture.Draw(m_surface.Surface(), RECT{0, 0, m_size.cx, m_size.cy});
        PresentAll();
        ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    }
    BareLayeredWindow(const BareLayeredWindow&) = delete;
    BareLayeredWindow& operator=(const BareLayeredWindow&) = delete;
    ~BareLayeredWindow() { ::DestroyWindow(m_hWnd); }

    void PresentAll()
    {
        POINT source{0, 0};
        ::UpdateLayeredWindow(m_hWnd, nullptr, &m_origin, &m_size, m_surface.Dc(), &source, 0, &m_blend, ULW_ALPHA);
    }
    void PresentDirty(const RECT& dirty)
    {
        POINT source{0, 0};
        UPDATELAYEREDWINDOWINFO info{sizeof(info), nullptr, nullptr, &m_size, m_surface.Dc(), &source, 0,
                                     &m_blend, ULW_ALPHA, &dirty};
        ::UpdateLayeredWindowIndirect(m_hWnd, &info);
    }

private:
    HWND m_hWnd = nullptr;
    POINT m_origin;
    SIZE m_size;
    BLENDFUNCTION m_blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    SelectedSurface m_surface;
};

// GDI objects in use by the process as wine's shared GDI handle table records them (the table
// PEB.GdiSharedHandleTable points to; wine's entries are 24 bytes with the type byte at offset 14
// in 32- and 64-bit processes alike). Wine leaves GetGuiResources unimplemented, so this is the
// reading that shows a leak there.
int WineGdiHandlesInUse()
{
    LoadedLibrary ntdll(L"ntdll.dll");
    const auto currentPeb = ntdll.Proc<PVOID(WINAPI*)()>("RtlGetCurrentPeb");
    if (currentPeb == nullptr) {
        return -1;
    }
    constexpr size_t tableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;
    const auto* peb = static_cast<const BYTE*>(currentPeb());
    const auto* table = *reinterpret_cast<const BYTE* const*>(peb + tableOffset);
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

struct Objects {
    int gdi;
    int windows;
    unsigned long committedKiB;
};

Objects CountObjects(const char* when)
{
    HANDLE process = ::GetCurrentProcess();
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    ::GetProcessMemoryInfo(process, &memory, sizeof(memory));
    Objects objects{WineGdiHandlesInUse(), 0, static_cast<unsigned long>(memory.PagefileUsage / 1024)};
    ::EnumThreadWindows(::GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&objects.windows));
    std::printf("%-8s GetGuiResources GDI %lu USER %lu | wine GDI table %d | windows %d | committed %lu KiB\n",
                when, ::GetGuiResources(process, GR_GDIOBJECTS), ::GetGuiResources(process, GR_USEROBJECTS),
                objects.gdi, objects.windows, objects.committedKiB);
    return objects;
}

void Append(std::vector<double>& all, const std::vector<double>& more)
{
    all.insert(all.end(), more.begin(), more.end());
}

} // namespace

int wmain()
{
    GdiplusSession gdiplus;
    CVantorClientApp app;
    const DisplayScale scale = SystemScale();
    // A larger surface costs more a round: fewer of them at 200 %, as many of each kind alike.
    const int rounds = scale.IsBase() ? 10000 : 2000;
    LoginSizedDialog dialog([&app](DisplayScale at) { return app.ComposeLoginBackground(at); }, scale);
    if (!gdiplus.Started() || !dialog.Create(IDD_LOGIN)) {
        std::printf("could not create the login-sized window\n");
        return 1;
    }
    // Side by side, so that neither window covers the other while it is presented.
    RECT rect{};
    dialog.GetWindowRect(&rect);
    ::OffsetRect(&rect, -rect.left, -rect.top);
    dialog.MoveWindow(rect.left, rect.top, rect.right, rect.bottom);
    const RECT label = dialog.LabelRect();
    std::printf("surface %ld x %ld, background and 7 children, label %ld x %ld; %d rounds each\n",
                rect.right - rect.left, rect.bottom - rect.top, label.right - label.left, label.bottom - label.top,
                rounds);
    std::printf("(GetGuiResources reads 0 where the system does not report it, as under wine)\n");

    BareLayeredWindow bare(*app.ComposeLoginBackground(scale), POINT{rect.right + 20, 0});

    // Warm-up: first use of fonts, codecs and both windows.
    dialog.ComposeAndPresent();
    dialog.AnimationStep();
    bare.PresentAll();
    bare.PresentDirty(label);
    const Objects before = CountObjects("before:");
    std::vector<double> compose, step, bareFull, bareDirty;
    for (int block = 0; block < blocks; ++block) {
        Append(compose, TimeEach(rounds / blocks, [&] { dialog.ComposeAndPresent(); }));
        Append(step, TimeEach(rounds / blocks, [&] { dialog.AnimationStep(); }));
        Append(bareFull, TimeEach(rounds / blocks / 5, [&] { bare.PresentAll(); }));
        Append(bareDirty, TimeEach(rounds / blocks / 5, [&] { bare.PresentDirty(label); }));
    }
    const Objects after = CountObjects("after:");

    std::printf("medians: ComposeAndPresent %.3f ms, animation step %.3f ms, bare UpdateLayeredWindow %.3f ms, "
                "bare dirty-rectangle UpdateLayeredWindowIndirect %.3f ms\n",
                Median(compose), Median(step), Median(bareFull), Median(bareDirty));
    const std::string at = bench::ScaleNamed();
    const std::string count = scale.IsBase() ? "10,000" : "2,000";
    const std::string many = " after " + count + " steps and " + count + " compositions" + at;
    bench::PrintRow(("full ComposeAndPresent" + at + " (median)").c_str(), Median(compose),
                    "bare full UpdateLayeredWindow", Median(bareFull), "ms", "x1.5");
    bench::PrintRow(("one animation step" + at + " (median)").c_str(), Median(step),
                    "bare dirty-rectangle presentation of the label", Median(bareDirty), "ms", "x1.3");
    bench::PrintRow(("GDI objects" + many).c_str(), after.gdi, "before", before.gdi, "", "=");
    bench::PrintRow(("windows" + many).c_str(), after.windows, "before", before.windows, "", "=");
    return 0;
}
