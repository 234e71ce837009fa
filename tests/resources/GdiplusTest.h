// Fixture for tests that decode pictures: GDI+ runs for the whole suite.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/GdiplusSession.h"

namespace resources_test {

class GdiplusTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        session = std::make_unique<GdiplusSession>();
        ASSERT_TRUE(session->Started());
    }
    static void TearDownTestSuite() { session.reset(); }

private:
    static inline std::unique_ptr<GdiplusSession> session;
};

} // namespace resources_test
