// Every test here draws pictures with GDI+, as the client does once it has started.
#include "support/GdiplusEnvironment.h"

[[maybe_unused]] const testing::Environment* const gdiplus =
    testing::AddGlobalTestEnvironment(new testsupport::GdiplusEnvironment);
