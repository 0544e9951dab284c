#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/path/BezierPath.h"

namespace {

using engine::BezierPath;
using engine::CubicBezier;

constexpr float kPi = std::numbers::pi_v<float>;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Quarter circle of `radius` around the origin, from +x to +y, with the usual handle length.
CubicBezier QuarterCircle(float radius) {
    const float k = 0.5522847498f * radius;
    return {{radius, 0, 0}, {radius, k, 0}, {k, radius, 0}, {0, radius, 0}};
}

// The same straight line from (0,0,0) to (3,4,0), once with evenly spaced handles (constant speed)
// and once with the handles on the anchors (slow at both ends): walking by distance must not
// depend on how the curve's parameter runs.
struct StraightCase {
    const char* name;
    CubicBezier segment;
    friend void PrintTo(const StraightCase& c, std::ostream* out) { *out << c.name; }
};

class StraightSegment : public testing::TestWithParam<StraightCase> {};

TEST_P(StraightSegment, LengthAndPointsFollowTheLine) {
    BezierPath path;
    path.AddSegment(GetParam().segment);
    const glm::vec3 direction(0.6f, 0.8f, 0.0f);

    EXPECT_NEAR(path.Length(), 5.0f, 1e-4f);
    for (const float d : {0.0f, 0.3f, 1.0f, 2.5f, 4.2f, 4.99f}) {
        SCOPED_TRACE(d);
        ExpectNear(path.PointAtDistance(d), direction * d, 1e-4f);
        ExpectNear(path.TangentAtDistance(d), direction, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Handles, StraightSegment,
    testing::Values(StraightCase{"Even",
                                 {{0, 0, 0}, {1, 4.0f / 3, 0}, {2, 8.0f / 3, 0}, {3, 4, 0}}},
                    StraightCase{"OnAnchors", {{0, 0, 0}, {0, 0, 0}, {3, 4, 0}, {3, 4, 0}}}),
    [](const testing::TestParamInfo<StraightCase>& param) {
        return std::string(param.param.name);
    });

TEST(BezierPath, QuarterCircleMatchesTheArc) {
    const float radius = 2.0f;
    BezierPath path;
    path.AddSegment(QuarterCircle(radius));

    // The cubic strays from the true circle by less than 0.03 % of the radius.
    EXPECT_NEAR(path.Length(), kPi * radius / 2, 1e-3f);
    for (const float fraction : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 0.95f}) {
        SCOPED_TRACE(fraction);
        const float angle = fraction * kPi / 2;
        const glm::vec3 onArc(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
        ExpectNear(path.PointAtDistance(angle * radius), onArc, 2e-3f);
        ExpectNear(path.TangentAtDistance(angle * radius),
                   glm::vec3(-std::sin(angle), std::cos(angle), 0.0f), 2e-3f);
    }
}

TEST(BezierPath, WalksAcrossSegmentsAndWrapsPastTheEnd) {
    const float radius = 2.0f;
    // Straight from (2,-5) up to (2,0), then the quarter circle.
    const std::vector<glm::vec3> points = {{2, -5, 0},
                                           {2, -5, 0},
                                           {2, 0, 0},
                                           {2, 0, 0},
                                           QuarterCircle(radius).p1,
                                           QuarterCircle(radius).p2,
                                           QuarterCircle(radius).p3};
    const BezierPath path = BezierPath::FromControlPoints(points);
    ASSERT_EQ(path.Segments().size(), 2u);
    const float length = path.Length();
    EXPECT_NEAR(length, 5.0f + kPi, 2e-3f);

    ExpectNear(path.PointAtDistance(4.0f), {2, -1, 0}, 1e-4f);
    ExpectNear(path.PointAtDistance(5.0f + kPi / 2), {std::sqrt(2.0f), std::sqrt(2.0f), 0}, 2e-3f);

    // Past the end the walk starts again; before the start it counts back from the end.
    ExpectNear(path.PointAtDistance(length), path.PointAtDistance(0.0f), 1e-5f);
    ExpectNear(path.PointAtDistance(length + 4.0f), path.PointAtDistance(4.0f), 1e-3f);
    ExpectNear(path.PointAtDistance(3 * length + 1.0f), path.PointAtDistance(1.0f), 1e-3f);
    ExpectNear(path.PointAtDistance(-1.0f), path.PointAtDistance(length - 1.0f), 1e-3f);
}

TEST(BezierPath, DegeneratePathsGiveSafeValues) {
    BezierPath empty;
    EXPECT_EQ(empty.Length(), 0.0f);
    EXPECT_EQ(empty.PointAtDistance(3.0f), glm::vec3(0.0f));
    EXPECT_EQ(empty.TangentAtDistance(3.0f), glm::vec3(0.0f));
    EXPECT_TRUE(BezierPath::FromControlPoints({{1, 1, 1}, {2, 2, 2}}).Empty());

    BezierPath point;
    point.AddSegment({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
    EXPECT_EQ(point.Length(), 0.0f);
    EXPECT_EQ(point.PointAtDistance(7.0f), glm::vec3(1, 2, 3));
    EXPECT_EQ(point.TangentAtDistance(7.0f), glm::vec3(0.0f));
    EXPECT_EQ(point.PointAtDistance(std::nanf("")), glm::vec3(1, 2, 3));
}

}  // namespace
