// The bot's stroke plans: a stroke reaches every point, in the shortest of its tours, and runs on
// past the last one; the closing stroke starts clear of the last ball, within welding reach.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/autoplay/StrokePlanner.h"

using Velkor::StrokePlanner;

namespace {

bool Visits(const StrokePlanner::Stroke& stroke, glm::vec3 point) {
    return std::any_of(stroke.begin(), stroke.end(),
                       [&](glm::vec3 p) { return glm::distance(p, point) < 1e-5f; });
}

TEST(StrokePlanner, ThroughVisitsEveryPointShortestFirstAndRunsOnPastTheLast) {
    // Two feet and a pilot between them, given out of order: foot, foot, pilot.
    const std::vector<glm::vec3> points{{-2, -2, 0.3f}, {2, -2, 0}, {0, 1, 0}};
    const StrokePlanner::Stroke stroke = StrokePlanner::Through(points, 0.3f);
    ASSERT_EQ(stroke.size(), 4u);
    for (glm::vec3 p : {glm::vec3(-2, -2, 0), glm::vec3(2, -2, 0), glm::vec3(0, 1, 0)})
        EXPECT_TRUE(Visits(stroke, p)) << p.x << "," << p.y;  // flattened onto the surface
    EXPECT_EQ(stroke[1], glm::vec3(0, 1, 0));                 // foot, pilot, foot: no crossing
    EXPECT_NEAR(glm::distance(stroke[3], stroke[2]), 0.3f, 1e-5f);
    EXPECT_NEAR(StrokePlanner::Length(stroke), 2 * std::sqrt(13.0f) + 0.3f, 1e-4f);

    EXPECT_TRUE(StrokePlanner::Through({}, 0.3f).empty());
    EXPECT_EQ(StrokePlanner::Through({{1, 1, 0}}, 0.3f).size(), 2u);  // a lone point still draws
}

TEST(StrokePlanner, ReachStartsAtTheNearestBallAndContinueLeavesAGap) {
    const StrokePlanner::Stroke mend =
        StrokePlanner::Reach({{0, 0, 0}, {3, 0, 0}, {5, 5, 0}}, {4, 0, 0}, 0.5f);
    ASSERT_EQ(mend.size(), 3u);
    EXPECT_EQ(mend[0], glm::vec3(3, 0, 0));
    EXPECT_EQ(mend[2], glm::vec3(4.5f, 0, 0));

    const StrokePlanner::Stroke closing = StrokePlanner::Continue(mend, 0.3f, 0.25f);
    ASSERT_EQ(closing.size(), 2u);
    EXPECT_NEAR(closing[0].x, 4.8f, 1e-5f);
    EXPECT_NEAR(closing[1].x, 5.05f, 1e-5f);
}

}  // namespace
