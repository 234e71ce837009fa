// Every test here draws with GDI+, as the client does once it has started.
#include <gtest/gtest.h>

#include <optional>

#include "framework/GdiplusSession.h"

namespace {

class GdiplusEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        m_session.emplace();
        ASSERT_TRUE(m_session->Started());
    }
    void TearDown() override { m_session.reset(); }

private:
    std::optional<GdiplusSession> m_session;
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

} // namespace
