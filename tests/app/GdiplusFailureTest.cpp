// Start-up when GDI+ cannot start: it ends before any window exists.
#include <gtest/gtest.h>

#include "edition/EditionProfile.h"
#include "app/KestrinApp.h"

namespace {

// Overrides only the GDI+ start, so the rest of start-up runs as it otherwise would.
class NoGdiplusApp : public CKestrinApp {
protected:
    bool StartGdiplus() override { return false; }
};

BOOL CALLBACK CountVisibleWindowsOfThisProcess(HWND hWnd, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(hWnd, &process);
    // Only this process's visible windows count; other programs' windows on the desktop do not.
    if (process == GetCurrentProcessId() && IsWindowVisible(hWnd)) {
        ++*reinterpret_cast<int*>(count);
    }
    return TRUE;
}

TEST(GdiplusFailure, StartUpEndsWithFalseAndShowsNothing)
{
    NoGdiplusApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.loginDialog, nullptr);
    int visible = 0;
    EnumWindows(&CountVisibleWindowsOfThisProcess, reinterpret_cast<LPARAM>(&visible));
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(g_profile.titleText, L"Saltreach") << "the edition applies before GDI+ starts";
    // InitInstance applied the edition to the global profile, so it is reset for later tests.
    g_profile = EditionProfile{};
}

} // namespace
