#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/DisplayScale.h"

namespace {

// The runs at 150 % and 200 % are worth nothing if wine drew at 100 % after all: the prefix's
// scale must be what the run asked for, and a window must report it.
TEST(DisplayScale, WindowsReportTheScaleTheRunAskedForAtTheSystemScale)
{
    const char* asked = std::getenv("VANTOR_LOG_PIXELS");
    const UINT expected = asked != nullptr ? static_cast<UINT>(std::atoi(asked)) : kBaseDpi;
    EXPECT_EQ(SystemScale().dpi, expected);
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ScaleOfWindow(window).dpi, expected);
    ::DestroyWindow(window);
}

} // namespace
