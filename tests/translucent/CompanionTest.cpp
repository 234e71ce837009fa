// The colour-keyed companion: laid over its translucent dialog's client area, see-through where
// it shows the key colour, and closing its owner on Enter and Escape.
#include <gtest/gtest.h>

#include <string>

#include "TranslucentProbes.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"
#include "support/ScreenPixels.h"
#include "support/SyntheticInput.h"
#include "support/UnixCommand.h"

namespace {

using namespace translucenttest;
using testsupport::ScreenPixel;
using testsupport::PumpFor;
using testsupport::PumpUntil;

constexpr COLORREF key = RGB(0, 255, 0);

// A plain window of one colour that counts left presses and close requests, and stays open. A
// click does not activate it: wine raises an activated owner above its owned popups on the X
// screen (its own z-order keeps them on top), which would bury a companion under its owner.
class ColourWindow : public CWnd {
public:
    explicit ColourWindow(COLORREF colour) : m_colour(colour) {}
    int presses = 0;
    int closes = 0;

    void OnLButtonDown(UINT, POINT) { ++presses; }
    LRESULT OnMouseActivate(WPARAM, LPARAM) { return MA_NOACTIVATE; }
    void OnClose() { ++closes; }
    BOOL OnEraseBkgnd(HDC dc)
    {
        RECT client{};
        GetClientRect(&client);
        GdiObject<HBRUSH> brush(::CreateSolidBrush(m_colour));
        ::FillRect(dc, &client, brush.Get());
        return TRUE;
    }

private:
    COLORREF m_colour;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ColourWindow, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
    ON_WM_CLOSE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

RECT ClientRectOnScreen(const CWnd& wnd)
{
    RECT rect{};
    wnd.GetClientRect(&rect);
    wnd.ClientToScreen(&rect);
    return rect;
}

TEST(Companion, CoversTheDialogsClientAreaFromTheStartHiddenAndOwned)
{
    ProbeDialog dialog(SolidImage(400, 300, gray), true);
    ASSERT_TRUE(dialog.Create());
    CStandardDialog* companion = dialog.Companion();
    ASSERT_NE(companion, nullptr);
    ASSERT_TRUE(::IsWindow(companion->m_hWnd));
    EXPECT_EQ(::GetWindow(companion->m_hWnd, GW_OWNER), dialog.m_hWnd);
    EXPECT_FALSE(companion->IsWindowVisible());
    EXPECT_EQ(WindowRectOf(companion->m_hWnd), ClientRectOnScreen(dialog));
}

// A companion's controls can be slow to make (a browser control): the player sees the window first.
TEST(Companion, IsMadeAfterTheDialogsFirstFrameWasPresented)
{
    ProbeDialog dialog(SolidImage(400, 300, gray), true);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.compositionsBeforeCompanion, 1);
}

TEST(Companion, NoneIsMadeWhenTheSubclassWantsNone)
{
    ProbeDialog dialog(SolidImage(400, 300, gray), false);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.Companion(), nullptr);
    dialog.MoveWindow(10, 10, 300, 200); // moving and sizing without a companion is harmless
    EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
}

// Pointer steps run from a thread timer, which fires inside the system's move loop.
std::vector<std::function<void()>> dragSteps;
size_t nextDragStep = 0;
void CALLBACK RunDragStep(HWND, UINT, UINT_PTR, DWORD)
{
    if (nextDragStep < dragSteps.size()) {
        dragSteps[nextDragStep++]();
    }
}

TEST(Companion, FollowsTheDialogsClientOriginThroughARealDragOfTheDialogsBody)
{
    ProbeDialog dialog(SolidImage(400, 300, gray), true);
    ASSERT_TRUE(dialog.Create());
    CStandardDialog& companion = *dialog.Companion();
    const RECT before = WindowRectOf(dialog.m_hWnd);
    const POINT grab{before.left + 300, before.top + 250}; // the picture itself, no control
    ASSERT_TRUE(testsupport::MovePointerTo(grab));

    const POINT moved{70, 35};
    dragSteps = {
        [&] { testsupport::SendPointerTo({grab.x + 10, grab.y + 5}); },
        [&] { testsupport::SendPointerTo({grab.x + 40, grab.y + 20}); },
        [&] { testsupport::SendPointerTo({grab.x + moved.x, grab.y + moved.y}); },
        [] { testsupport::ReleaseLeftButton(); },
    };
    nextDragStep = 0;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 40, &RunDragStep);
    testsupport::PressLeftButton();
    const bool released = PumpUntil([&] { return nextDragStep == dragSteps.size() && ::GetCapture() == nullptr; });
    PumpFor(100);
    ::KillTimer(nullptr, timer);
    ASSERT_TRUE(released);

    const RECT after = WindowRectOf(dialog.m_hWnd);
    EXPECT_EQ(after.left, before.left + moved.x);
    EXPECT_EQ(after.top, before.top + moved.y);
    EXPECT_EQ(WindowRectOf(companion.m_hWnd), ClientRectOnScreen(dialog));
    EXPECT_EQ(dialog.compositions, 1); // moving does not compose again
    testsupport::MovePointerTo(POINT{5, 5});
}

TEST(Companion, TakesTheDialogsClientSizeOnEverySize)
{
    ProbeDialog dialog(SolidImage(400, 300, gray), true);
    ASSERT_TRUE(dialog.Create());
    const SIZE sizes[] = {{300, 200}, {520, 90}, {400, 300}};
    for (const SIZE size : sizes) {
        dialog.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(WindowRectOf(dialog.Companion()->m_hWnd), ClientRectOnScreen(dialog))
            << size.cx << " x " << size.cy;
    }
}

TEST(StandardDialog, ItsOwnBackgroundIsTheKeyColourAndThatColourIsTransparent)
{
    CStandardDialog dialog(IDD_COMPANION, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_COMPANION, nullptr));
    COLORREF layeredKey = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(dialog, &layeredKey, &alpha, &flags));
    EXPECT_EQ(layeredKey, key);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));

    HDC dc = ::GetDC(dialog);
    const auto dialogBrush = reinterpret_cast<HBRUSH>(
        dialog.SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog.m_hWnd)));
    HWND placeholder = ::GetDlgItem(dialog, IDC_LOGIN_BROWSER);
    const auto staticBrush = reinterpret_cast<HBRUSH>(
        dialog.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(placeholder)));
    ::ReleaseDC(dialog, dc);
    LOGBRUSH logBrush{};
    ASSERT_EQ(::GetObjectW(dialogBrush, sizeof(logBrush), &logBrush), static_cast<int>(sizeof(logBrush)));
    EXPECT_EQ(logBrush.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(logBrush.lbColor, key);
    EXPECT_NE(staticBrush, dialogBrush); // controls keep their usual colours
}

// A click by the X server itself, which honours the shape wine gives colour-keyed windows (input
// sent through the system's queue does not). Wine keeps DISPLAY from Unix programs: it is passed on.
bool XdoClick(POINT at)
{
    wchar_t display[64] = L"";
    ::GetEnvironmentVariableW(L"DISPLAY", display, ARRAYSIZE(display));
    return testsupport::RunUnixCommand(L"DISPLAY=" + testsupport::ShellQuoted(display) + L" xdotool mousemove " +
                                       std::to_wstring(at.x) + L" " + std::to_wstring(at.y) + L" click 1");
}

TEST(StandardDialog, KeyColouredPixelsLetARealClickThroughWhileANearColourDoesNot)
{
    // As in the client, the window below owns the companion.
    const RECT area{300, 200, 700, 500};
    ColourWindow below(RGB(0, 0, 255));
    ASSERT_TRUE(below.CreateEx(0, nullptr, L"below", WS_POPUP | WS_VISIBLE, area, nullptr, 0));
    CStandardDialog companion(IDD_COMPANION, &below);
    ASSERT_TRUE(companion.Create(IDD_COMPANION, &below));
    ::ShowWindow(::GetDlgItem(companion, IDC_LOGIN_BROWSER), SW_HIDE);
    companion.SetWindowPos(nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                           SWP_SHOWWINDOW);
    ColourWindow nearKey(RGB(0, 254, 0));
    ASSERT_TRUE(nearKey.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, RECT{340, 240, 390, 290}, &companion, 0));

    const POINT keyPixel{area.left + 10, area.top + 10};
    const POINT nearPixel{area.left + 365, area.top + 265};
    ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(keyPixel) == RGB(0, 0, 255); }))
        << "the key colour shows what lies below";
    ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(nearPixel) == RGB(0, 254, 0); }));

    ASSERT_TRUE(XdoClick(keyPixel));
    EXPECT_TRUE(PumpUntil([&] { return below.presses == 1; }));
    ASSERT_TRUE(XdoClick(nearPixel));
    EXPECT_TRUE(PumpUntil([&] { return nearKey.presses == 1; }));
    PumpFor(200);
    EXPECT_EQ(below.presses, 1);
}

TEST(StandardDialog, EnterAndEscapeCloseTheOwnerOnceAndEndTheDialog)
{
    for (const WPARAM keyCode : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(testing::Message() << "key " << keyCode);
        ColourWindow owner(RGB(0, 0, 255));
        ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, RECT{100, 100, 500, 400}, nullptr, 0));
        CStandardDialog dialog(IDD_COMPANION, &owner);
        ASSERT_TRUE(dialog.Create(IDD_COMPANION, &owner));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(dialog.IsWindowVisible());

        dialog.PostMessage(WM_KEYDOWN, keyCode, 1);
        EXPECT_TRUE(PumpUntil([&] { return !dialog.IsWindowVisible(); }));
        PumpFor(100);
        EXPECT_EQ(owner.closes, 1);
    }
}

} // namespace
