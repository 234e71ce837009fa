// GDI+ for a whole test program, as in the client: started before the first test and shut down
// only with the program, after process-wide caches of GDI+ objects (the caption's fallback font
// family) are gone. A suite that draws registers it once:
//   testing::AddGlobalTestEnvironment(new testsupport::GdiplusEnvironment);
#pragma once

#include <gtest/gtest.h>

#include "framework/GdiplusSession.h"

namespace testsupport {

class GdiplusEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(m_session.Started()); }

private:
    GdiplusSession m_session;
};

} // namespace testsupport
