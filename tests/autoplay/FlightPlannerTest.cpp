// The bot's steering plan: the aim point puts a gun's line of fire through the enemy's pilot,
// clear of the enemy and the ground; the finger's offset keeps the heading's direction in the
// screen fractions the game reads; and a machine steered by it, read as the game reads a drag,
// gets into place and stays off the ground.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/autoplay/FlightPlanner.h"

using Velkor::FlightPlanner;

namespace {

FlightPlanner::Situation Duel(glm::vec3 player, glm::vec3 enemy,
                              std::vector<FlightPlanner::Gun> guns) {
    FlightPlanner::Situation s;
    s.player = player;
    s.enemy = enemy;
    s.guns = std::move(guns);
    s.groundHeight = -10.0f;
    return s;
}

// How far the enemy's pilot lies off the line of fire of `gun` once the machine is moved so that
// its pilot stands at `pilot`.
float MissBy(const FlightPlanner::Situation& s, const FlightPlanner::Gun& gun, glm::vec3 pilot) {
    const glm::vec3 muzzle = gun.muzzle - s.player + pilot;
    const glm::vec3 toEnemy = s.enemy - muzzle;
    const glm::vec3 d = glm::normalize(gun.direction);
    if (glm::dot(toEnemy, d) <= 0.0f) return 1e9f;  // behind the gun
    return glm::length(toEnemy - glm::dot(toEnemy, d) * d);
}

TEST(FlightPlanner, AimPointPutsTheNearestGunsLineThroughTheEnemyPilotAtRange) {
    const FlightPlanner::Settings settings;
    struct Case {
        const char* name;
        glm::vec3 direction;
        glm::vec3 muzzle;
    };
    const Case cases[] = {
        {"forward", {1, 0, 0}, {1, 0.5f, 0}},
        {"backward", {-1, 0, 0}, {-1, 0, 0}},
        {"tilted down", {0.8f, -0.6f, 0}, {0.5f, -1, 0}},
        {"out of the plane", {1, 0, 0.4f}, {1, 0, 0.3f}},  // read flat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FlightPlanner::Gun gun{c.muzzle, c.direction};
        const auto s = Duel({0, 0, 0}, {12, 3, 0}, {gun});
        const glm::vec3 aim = FlightPlanner::AimPoint(s, settings);
        EXPECT_NEAR(aim.z, 0.0f, 1e-5f);
        const FlightPlanner::Gun flat{{c.muzzle.x, c.muzzle.y, 0},
                                      {c.direction.x, c.direction.y, 0}};
        EXPECT_LT(MissBy(s, flat, aim), 1e-4f);
        EXPECT_NEAR(glm::distance(flat.muzzle + aim, s.enemy), settings.range, 1e-4f);
    }

    // Of two guns, the one that needs the shorter move: the enemy is behind, so the rear gun.
    const FlightPlanner::Gun front{{1, 0, 0}, {1, 0, 0}}, rear{{-1, 0, 0}, {-1, 0, 0}};
    const auto behind = Duel({0, 0, 0}, {-9, 0, 0}, {front, rear});
    EXPECT_LT(MissBy(behind, rear, FlightPlanner::AimPoint(behind, settings)), 1e-4f);

    // No gun: straight at the enemy's pilot, to ram it.
    EXPECT_EQ(FlightPlanner::AimPoint(Duel({0, 0, 0}, {5, 2, 0}, {}), settings),
              glm::vec3(5, 2, 0));
}

TEST(FlightPlanner, AimPointKeepsOffTheEnemyAndAboveTheGround) {
    FlightPlanner::Settings settings;
    settings.range = 2.0f;  // closer than the pilots may come
    const FlightPlanner::Gun gun{{0, 0, 0}, {1, 0, 0}};
    auto s = Duel({0, 0, 0}, {10, 0, 0}, {gun});
    EXPECT_NEAR(glm::distance(FlightPlanner::AimPoint(s, settings), s.enemy),
                settings.minSeparation, 1e-4f);

    // An enemy skimming the ground: the aim stays at the clearance, even if that is too close.
    s.groundHeight = -1.0f;
    const glm::vec3 aim = FlightPlanner::AimPoint(s, settings);
    EXPECT_NEAR(aim.y, s.groundHeight + settings.groundClearance, 1e-4f);
}

TEST(FlightPlanner, HeadingDropsArrivedAxesAndNeverDivesNearTheGround) {
    const FlightPlanner::Settings settings;
    struct Case {
        const char* name;
        glm::vec3 player, aim;
        float ground;
        glm::vec2 heading;
    };
    const float k = 1.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {"diagonal", {0, 0, 0}, {3, 3, 0}, -10, {k, k}},
        {"x arrived", {0, 0, 0}, {0.2f, -4, 0}, -10, {0, -1}},
        {"both arrived", {0, 0, 0}, {0.3f, 0.3f, 0}, -10, {0, 0}},
        {"low: no dive", {0, 0, 0}, {-4, -3, 0}, -2, {-1, 0}},
        {"low: climb", {0, 0, 0}, {0, 4, 0}, -2, {0, 1}},
        {"mostly x: along x", {0, 0, 0}, {4, 1, 0}, -10, {1, 0}},
        {"both about as far: diagonal", {0, 0, 0}, {-4, 2, 0}, -10, {-k, k}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Duel(c.player, {20, 0, 0}, {});
        s.groundHeight = c.ground;
        const glm::vec2 h = FlightPlanner::Heading(s, c.aim, settings);
        EXPECT_NEAR(h.x, c.heading.x, 1e-5f);
        EXPECT_NEAR(h.y, c.heading.y, 1e-5f);
    }
}

TEST(FlightPlanner, OnlyTheAxesTheMachineCanMoveOnAreAskedFor) {
    const FlightPlanner::Settings settings;
    auto s = Duel({0, 0, 0}, {20, 0, 0}, {});
    s.canStrafe = false;
    EXPECT_EQ(FlightPlanner::Heading(s, {5, 5, 0}, settings), glm::vec2(0, 1));
    s.canStrafe = true;
    s.canClimb = false;
    EXPECT_EQ(FlightPlanner::Heading(s, {-5, 5, 0}, settings), glm::vec2(-1, 0));
    s.canStrafe = false;
    EXPECT_EQ(FlightPlanner::Heading(s, {5, 5, 0}, settings), glm::vec2(0, 0));
}

TEST(FlightPlanner, AMachineThatCannotStrafeAimsByHeightThenByTilt) {
    const FlightPlanner::Settings settings;
    // A gun slightly tilted up, a little below the pilot: the height that puts its line through
    // the enemy's pilot, wherever the machine stands sideways.
    const FlightPlanner::Gun gun{{1, -0.5f, 0}, glm::normalize(glm::vec3(1, 0.1f, 0))};
    auto s = Duel({0, 0, 0}, {11, 2, 0}, {gun});
    s.canStrafe = false;
    const glm::vec3 aim = FlightPlanner::AimPoint(s, settings);
    EXPECT_EQ(aim.x, 0.0f);
    EXPECT_LT(MissBy(s, gun, aim), 1e-4f);
    // A gun that points away from the enemy cannot be brought to bear by height: the rear gun is
    // skipped for the forward one.
    s.guns = {{{-1, 0, 0}, {-1, 0, 0}}, gun};
    EXPECT_LT(MissBy(s, gun, FlightPlanner::AimPoint(s, settings)), 1e-4f);

    // With the height out of reach the gun is turned: a drag to the right tilts the machine
    // clockwise, so an enemy above the line needs a drag to the left.
    struct Case {
        glm::vec3 enemy;
        float tilt;
    };
    const FlightPlanner::Gun level{{1, 0, 0}, {1, 0, 0}};
    for (const Case& c : {Case{{11, 2, 0}, -1.0f}, Case{{11, -2, 0}, 1.0f},
                          Case{{11, 0.3f, 0}, 0.0f}, Case{{-9, 0, 0}, 0.0f}}) {
        auto t = Duel({0, 0, 0}, c.enemy, {level});
        t.canStrafe = false;
        EXPECT_EQ(FlightPlanner::Tilt(t, settings), c.tilt) << c.enemy.x << "," << c.enemy.y;
    }
    // The finger's plan holds the height and tilts: the enemy below the line, out of reach of a
    // machine already down at the ground clearance.
    auto grounded = Duel({0, 0, 0}, {11, -2, 0}, {level});
    grounded.canStrafe = false;
    grounded.groundHeight = -settings.groundClearance;
    const FlightPlanner::View view;
    const glm::vec2 finger = FlightPlanner::DragTarget(grounded, view, settings);
    EXPECT_GT(finger.x, FlightPlanner::PressPoint(view, settings).x);
    EXPECT_EQ(finger.y, FlightPlanner::PressPoint(view, settings).y);
}

TEST(FlightPlanner, ShotsAboutToPassThePilotAreDodgedOutOfTheirLine) {
    const FlightPlanner::Settings settings;  // dodged within 1.4, 1 s ahead
    struct Case {
        const char* name;
        glm::vec3 from, velocity;
        float ground;
        std::optional<glm::vec2> way;
    };
    const Case cases[] = {
        {"just above: down", {10, 0.5f, 0}, {-18, 0, 0}, -10, glm::vec2(0, -1)},
        {"just below: up", {-10, -0.6f, 0}, {18, 0, 0}, -10, glm::vec2(0, 1)},
        {"dead on: up", {10, 0, 0}, {-18, 0, 0}, -10, glm::vec2(0, 1)},
        {"wide of the pilot", {10, 2, 0}, {-18, 0, 0}, -10, std::nullopt},
        {"flying away", {-3, 0, 0}, {-18, 0, 0}, -10, std::nullopt},
        {"too far off yet", {30, 0, 0}, {-18, 0, 0}, -10, std::nullopt},
        // Near the ground there is no way down: the plan goes on.
        {"just above, low", {10, 0.5f, 0}, {-18, 0, 0}, -2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Duel({0, 0, 0}, {20, 0, 0}, {});
        s.groundHeight = c.ground;
        s.shots = {{c.from, c.velocity}};
        EXPECT_EQ(FlightPlanner::Dodge(s, settings), c.way);
    }
    // Of two shots the one that comes first.
    auto s = Duel({0, 0, 0}, {20, 0, 0}, {});
    s.shots = {{{15, -0.5f, 0}, {-18, 0, 0}}, {{6, 0.5f, 0}, {-18, 0, 0}}};
    EXPECT_EQ(FlightPlanner::Dodge(s, settings), glm::vec2(0, -1));
}

TEST(FlightPlanner, FingerOffsetKeepsTheHeadingInScreenFractions) {
    const FlightPlanner::Settings settings;
    const FlightPlanner::View view{540, 960};
    const glm::vec2 press = FlightPlanner::PressPoint(view, settings);
    EXPECT_EQ(FlightPlanner::FingerFor({0, 0}, view, settings), press);
    for (glm::vec2 heading : {glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0.6f, 0.8f)}) {
        const glm::vec2 finger = FlightPlanner::FingerFor(heading, view, settings);
        const glm::vec2 read = (finger - press) / glm::vec2(view.width, view.height);
        EXPECT_NEAR(glm::dot(glm::normalize(read), heading), 1.0f, 1e-5f);
        EXPECT_GE(std::min(finger.x, finger.y), 0.0f);  // on the screen
        EXPECT_LE(finger.x, view.width);
        EXPECT_LE(finger.y, view.height);
    }
}

// A drag read as the game reads it: the offset in screen fractions as a unit direction, each
// component through its dead band (0.3) and saturation (0.9); released channels decay by 1/s.
float Channel(float d) {
    if (std::abs(d) < 0.3f) return 0.0f;
    const float sign = d < 0.0f ? -1.0f : 1.0f;
    return std::abs(d) > 0.9f ? sign : sign * (std::abs(d) - 0.3f) / 0.9f;
}

TEST(FlightPlanner, AMachineSteeredByTheFingerGetsItsGunOnTheEnemyAndStaysUp) {
    const FlightPlanner::Settings settings;
    const FlightPlanner::View view{540, 960};
    // Starts to the right of an enemy that hangs low over the ground.
    const FlightPlanner::Gun gun{{9.5f, -3.5f, 0}, {1, 0, 0}};
    auto s = Duel({8, -3, 0}, {0, -3, 0}, {gun});
    s.groundHeight = -9.0f;
    const float dt = 1.0f / 60.0f, speed = 4.0f;
    float lowest = s.player.y;
    for (int frame = 0; frame < 60 * 15; ++frame) {
        const glm::vec2 finger = FlightPlanner::DragTarget(s, view, settings);
        const glm::vec2 offset = (finger - FlightPlanner::PressPoint(view, settings)) /
                                 glm::vec2(view.width, view.height);
        const glm::vec2 d = glm::length(offset) > 0 ? glm::normalize(offset) : glm::vec2(0);
        const glm::vec3 move = speed * dt * glm::vec3(Channel(d.x), Channel(d.y), 0);
        s.player += move;
        s.guns[0].muzzle += move;
        lowest = std::min(lowest, s.player.y);
    }
    // The enemy is to the left: the machine must fly round it to fire its forward gun.
    EXPECT_LT(MissBy(s, s.guns[0], s.player), settings.arrive * 1.5f);
    EXPECT_GE(glm::distance(s.player, s.enemy), settings.minSeparation - settings.arrive);
    EXPECT_GT(lowest, s.groundHeight + settings.groundClearance - 1.0f);
}

}  // namespace
