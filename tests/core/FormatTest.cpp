#include <gtest/gtest.h>

#include "engine/core/Format.h"

namespace {

// The exponent of the general format keeps two digits at least ("E-05", "E+10", "E+100").
TEST(Format, ExponentsArePaddedToTwoDigits) {
    EXPECT_EQ(engine::ToLogString(1e10f), "1E+10");
    EXPECT_EQ(engine::ToLogString(1e-5f), "1E-05");
    EXPECT_EQ(engine::ToLogString(1e100), "1E+100");
    EXPECT_EQ(engine::ToLogString(0.45f), "0.45");
}

}  // namespace
