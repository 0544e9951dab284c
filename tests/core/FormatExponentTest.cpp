#include <gtest/gtest.h>

#include "engine/core/Format.h"

// The exponent is padded to two digits; this path stopped the optimised build (GCC -Wrestrict).
TEST(FormatExponent, PadsTheExponentToTwoDigits) {
    EXPECT_EQ(engine::ToLogString(1e10f), "1E+10");
    EXPECT_EQ(engine::ToLogString(2.5e-7f), "2.5E-07");
}
