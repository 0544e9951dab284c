#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::CurveKey;
using engine::CurveWrap;

// Rises from 0 at t = 0 to 1 at t = 1, leaving and arriving with slope 2.
AnimationCurve Ramp(CurveWrap pre = CurveWrap::Clamp, CurveWrap post = CurveWrap::Clamp) {
    return AnimationCurve({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 2.0f, 2.0f}}, pre, post);
}

TEST(AnimationCurve, EvaluatesTheHermiteSegmentBetweenKeys) {
    // Flat tangents give the smoothstep 3t^2 - 2t^3; slope-2 tangents on the unit ramp give
    // 2t^3 - 3t^2 + 2t, steeper than the line at its ends and flatter in the middle.
    const AnimationCurve flat({{0.0f, 0.0f}, {2.0f, 4.0f}});
    struct Case {
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    const AnimationCurve ramp = Ramp();
    const Case cases[] = {
        {flat, 0.0f, 0.0f},      {flat, 0.5f, 4.0f * 0.15625f}, {flat, 1.0f, 2.0f},
        {flat, 2.0f, 4.0f},      {ramp, 0.25f, 0.34375f},       {ramp, 0.5f, 0.5f},
        {ramp, 0.75f, 0.65625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << "t = " << c.time;
    }
}

TEST(AnimationCurve, TangentsAreSlopesPerUnitOfTime) {
    // Straight line v = 3t keyed at t = 0 and t = 4: matching tangents keep it straight
    // whatever the span's length.
    const AnimationCurve line({{0.0f, 0.0f, 3.0f, 3.0f}, {4.0f, 12.0f, 3.0f, 3.0f}});
    for (float t : {0.5f, 1.0f, 2.7f, 3.9f}) EXPECT_NEAR(line.Evaluate(t), 3.0f * t, 1e-4f);
    // The out tangent of a key shapes only the segment after it.
    const AnimationCurve kinked(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(kinked.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_GT(kinked.Evaluate(1.5f), 1.5f + 0.5f);
}

TEST(AnimationCurve, EndsClampExtrapolateLoopOrPingPong) {
    struct Case {
        CurveWrap wrap;
        float before;  // at t = -0.25
        float after;   // at t = 1.25
    };
    const float quarter = Ramp().Evaluate(0.25f);
    const float threeQuarters = Ramp().Evaluate(0.75f);
    const Case cases[] = {
        {CurveWrap::Clamp, 0.0f, 1.0f},
        {CurveWrap::Linear, -0.5f, 1.5f},  // along the end tangents, slope 2
        {CurveWrap::Loop, threeQuarters, quarter},
        {CurveWrap::PingPong, quarter, threeQuarters},
    };
    for (const Case& c : cases) {
        const AnimationCurve curve = Ramp(c.wrap, c.wrap);
        EXPECT_NEAR(curve.Evaluate(-0.25f), c.before, 1e-5f) << static_cast<int>(c.wrap);
        EXPECT_NEAR(curve.Evaluate(1.25f), c.after, 1e-5f) << static_cast<int>(c.wrap);
    }
    // Many spans on, a loop still lands in the keyed span; a ping-pong comes back on odd spans.
    EXPECT_NEAR(Ramp(CurveWrap::Loop, CurveWrap::Loop).Evaluate(7.25f), quarter, 1e-4f);
    EXPECT_NEAR(Ramp(CurveWrap::PingPong, CurveWrap::PingPong).Evaluate(3.25f), threeQuarters,
                1e-4f);
    // Each end keeps its own mode.
    const AnimationCurve mixed = Ramp(CurveWrap::Clamp, CurveWrap::Linear);
    EXPECT_FLOAT_EQ(mixed.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(mixed.Evaluate(3.0f), 5.0f);
}

TEST(AnimationCurve, DegenerateCurvesGiveSteadyValues) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);  // no keys
    const AnimationCurve single({{2.0f, 7.0f, 1.0f, 1.0f}}, CurveWrap::Loop, CurveWrap::Loop);
    for (float t : {-5.0f, 2.0f, 9.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f);
    // Keys given out of order are sorted; a repeated time is a step to the later key.
    const AnimationCurve step({{1.0f, 5.0f}, {0.0f, 0.0f}, {1.0f, 9.0f}, {2.0f, 9.0f}});
    EXPECT_EQ(step.Keys().front().time, 0.0f);
    EXPECT_NEAR(step.Evaluate(0.5f), 2.5f, 1e-5f);
    EXPECT_EQ(step.Evaluate(1.0f), 9.0f);
    // Times that are no number or infinite never give a number that is not one.
    const AnimationCurve looped = Ramp(CurveWrap::Loop, CurveWrap::PingPong);
    EXPECT_EQ(looped.Evaluate(nan), 0.0f);
    EXPECT_EQ(looped.Evaluate(inf), 1.0f);
    EXPECT_EQ(looped.Evaluate(-inf), 0.0f);
}

}  // namespace
