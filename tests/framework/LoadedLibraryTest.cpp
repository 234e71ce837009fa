// Run-time binding of exports by name, and the module reference released with the holder.
#include <gtest/gtest.h>

#include "framework/LoadedLibrary.h"

namespace {

using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                            BLENDFUNCTION*, DWORD);

TEST(LoadedLibrary, FindsExportsByNameAndNullForWhatIsMissing)
{
    struct Case { const wchar_t* module; const char* proc; bool loaded; bool found; };
    const Case cases[] = {
        {L"User32.DLL", "UpdateLayeredWindow", true, true},
        {L"User32.DLL", "SetLayeredWindowAttributes", true, true},
        {L"User32.DLL", "NoSuchExportAnywhere", true, false},
        {L"no-such-module-4242.dll", "UpdateLayeredWindow", false, false},
    };
    for (const Case& c : cases) {
        LoadedLibrary library(c.module);
        EXPECT_EQ(static_cast<bool>(library), c.loaded) << c.proc;
        EXPECT_EQ(library.Proc<UpdateLayeredWindowFn>(c.proc) != nullptr, c.found) << c.proc;
    }
}

TEST(LoadedLibrary, ReleasesTheModuleWhenDestroyed)
{
    // A module nothing else in the test program loads, so only the holder keeps it mapped.
    const wchar_t name[] = L"msimg32.dll";
    ASSERT_EQ(::GetModuleHandleW(name), nullptr);
    {
        LoadedLibrary library(name);
        ASSERT_TRUE(library);
        EXPECT_NE(::GetModuleHandleW(name), nullptr);
    }
    EXPECT_EQ(::GetModuleHandleW(name), nullptr);
}

} // namespace
