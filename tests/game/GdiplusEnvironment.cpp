// GDI+ runs once for the whole program, as in the client: the caption's fallback font family is
// cached process-wide and must not outlive a session.
#include <gtest/gtest.h>

#include "framework/GdiplusSession.h"

namespace {

class GdiplusEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(m_session.Started()); }

private:
    GdiplusSession m_session;
};

[[maybe_unused]] testing::Environment* const gdiplus = testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

} // namespace
