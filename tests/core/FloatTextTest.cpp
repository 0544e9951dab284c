/*
 * Holds the native and the portable versions of FloatText against each other: writing a number,
 * reading one, and telling whether it lies beyond a double. Each test feeds both versions the same
 * input, and the reading and range tests also pin expected answers, so that agreeing on a wrong
 * one does not pass.
 */
#include "engine/core/FloatText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

namespace {

using engine::FloatText;

// The browser's build writes records and recordings with the portable form: it must name the
// same numbers as the desktop's to_chars, or a replay and a saved record differ across builds.
TEST(FloatText, ThePortableFormNamesTheSameNumbersAsToChars) {
    // The fixed seed repeats the same generator sequence on each run, so a mismatch can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t pattern = bits(random);
        float value = 0.0f;
        // Random bits rather than a random range reach all exponents, tiny and huge alike; memcpy
        // reinterprets them without breaking the aliasing rules.
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string native = FloatText::Shortest(value);
        const std::string portable = FloatText::PortableShortest(value);
        ASSERT_EQ(native, portable);
        ++checked;
    }
    // The last two are the smallest subnormal and the largest finite float.
    for (const float value : {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 140.01807f, 1e-45f, 3.4028235e38f}) {
        EXPECT_EQ(FloatText::Shortest(value), FloatText::PortableShortest(value));
    }
    for (const double value : {0.1, 1.0 / 3.0, 0.0123, 5e-324, 1.7976931348623157e308}) {
        EXPECT_EQ(FloatText::Shortest(value), FloatText::PortableShortest(value));
    }
    // About 1 pattern in 256 is infinite or NaN, so some 199200 of the 200000 should remain; a far
    // lower count would mean the loop tested too little.
    EXPECT_GT(checked, 190000);
}

TEST(FloatText, BothReadersTakeTheSameWords) {
    struct Case {
        const char* text;
        bool read;
    };
    const Case cases[] = {{"140.01807", true}, {"-3", true},     {".5", true},    {"1e3", true},
                          {"1E-3", true},      {"", false},      {"+1", false},   {" 1", false},
                          {"1 ", false},       {"0x1p3", false}, {"inf", true},   {"-nan", true},
                          {"1e", false},       {"--1", false},   {"1.2.3", false}};
    for (const Case& c : cases) {
        const auto native = FloatText::ReadFloat(c.text);
        const auto portable = FloatText::PortableReadFloat(c.text);
        EXPECT_EQ(native.has_value(), c.read) << c.text;
        EXPECT_EQ(portable.has_value(), c.read) << c.text;
        if (native && portable) {
            // NaN never equals itself, so "-nan" needs the second half of the condition.
            EXPECT_TRUE(*native == *portable || (std::isnan(*native) && std::isnan(*portable)))
                << c.text;
        }
    }
}

TEST(FloatText, BothTellANumberBeyondADoubleAlike) {
    // 1e-999 is too small for a double rather than too large; here the two versions need only
    // agree on it.
    for (const char* number : {"1e999", "-1e999", "1e-999", "1e308", "0", "12.5"}) {
        EXPECT_EQ(FloatText::OutOfDoubleRange(number), FloatText::PortableOutOfDoubleRange(number))
            << number;
    }
    EXPECT_TRUE(FloatText::OutOfDoubleRange("1e999"));
    EXPECT_FALSE(FloatText::OutOfDoubleRange("1e308"));
}

}  // namespace
