/*
 * Checks EaseValue against worked values for chosen curves and times, then checks the two ends of
 * each curve in the enum's range up to InOutBounce.
 */
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

namespace {

using engine::Ease;

TEST(Ease, GivesTheTextbookValuesAtChosenTimes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The bounce times are chosen to fall in different arcs, so an error in one arc shows up
    // alone. InOutBounce at 0.25 is half of 1 minus OutBounce at 0.5: (1 - 0.765625) / 2 =
    // 0.1171875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 0.7f, 0.7f},
        {engine::kDefaultEase, 0.25f, 0.4375f},  // 1 - (1 - t)^2
        {engine::kDefaultEase, 0.5f, 0.75f},
        {Ease::OutBounce, 0.25f, 0.47265625f},  // first arc
        {Ease::OutBounce, 0.5f, 0.765625f},     // second arc
        {Ease::OutBounce, 0.9f, 0.988125f},     // third arc
        {Ease::OutBounce, 0.95f, 0.98453125f},  // last arc
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::Linear, -1.0f, 0.0f},  // progress outside the tween is clamped
        {Ease::OutBounce, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop relies on the enum values running without gaps from 0 to InOutBounce; a curve added
    // after that one would go unchecked unless the bound moves.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(engine::EaseValue(ease, 0.0f), 0.0f, 1e-6f) << "ease " << e;
        EXPECT_NEAR(engine::EaseValue(ease, 1.0f), 1.0f, 1e-6f) << "ease " << e;
    }
}

}  // namespace
