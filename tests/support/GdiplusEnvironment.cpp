// The programs whose tests draw or decode pictures with GDI+ take this in, as the client starts
// GDI+ before its first picture.
#include "support/GdiplusEnvironment.h"

[[maybe_unused]] const testing::Environment* const gdiplus =
    testing::AddGlobalTestEnvironment(new testsupport::GdiplusEnvironment);
