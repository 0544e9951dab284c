#include "game/autoplay/FlightPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velkor {

namespace {

glm::vec3 Flat(glm::vec3 p) { return {p.x, p.y, 0.0f}; }

glm::vec3 FlatDirection(glm::vec3 d) {
    const glm::vec3 flat = Flat(d);
    const float length = glm::length(flat);
    return length > 1e-5f ? flat / length : glm::vec3(1.0f, 0.0f, 0.0f);
}

}  // namespace

glm::vec3 FlightPlanner::AimPoint(const Situation& situation, const Settings& settings) {
    const glm::vec3 player = Flat(situation.player);
    const glm::vec3 enemy = Flat(situation.enemy);
    glm::vec3 aim = enemy;
    float shortest = std::numeric_limits<float>::max();
    for (const Gun& gun : situation.guns) {
        // The machine moves as one: the muzzle keeps its offset from the pilot.
        const glm::vec3 muzzleFromPilot = Flat(gun.muzzle) - player;
        const glm::vec3 muzzleAt = enemy - settings.range * FlatDirection(gun.direction);
        const glm::vec3 candidate = KeepClear(muzzleAt - muzzleFromPilot, situation, settings);
        const float move = glm::distance(candidate, player);
        if (move < shortest) {
            shortest = move;
            aim = candidate;
        }
    }
    return aim;
}

// Off the enemy's pilot first (pushed straight away from it, or up when on it), then above the
// ground; the ground wins when both cannot hold.
glm::vec3 FlightPlanner::KeepClear(glm::vec3 aim, const Situation& situation,
                                   const Settings& settings) {
    const glm::vec3 enemy = Flat(situation.enemy);
    const glm::vec3 away = aim - enemy;
    if (glm::length(away) < settings.minSeparation) {
        const glm::vec3 out =
            glm::length(away) > 1e-4f ? glm::normalize(away) : glm::vec3(0.0f, 1.0f, 0.0f);
        aim = enemy + out * settings.minSeparation;
    }
    aim.y = std::max(aim.y, situation.groundHeight + settings.groundClearance);
    return aim;
}

// A blocked way goes round the enemy's pilot on a circle a little wider than the separation,
// one step of arc ahead of the player at a time, the shorter way round (over the top on a tie).
glm::vec3 FlightPlanner::Waypoint(const Situation& situation, glm::vec3 aim,
                                  const Settings& settings) {
    const glm::vec3 from = Flat(situation.player);
    const glm::vec3 enemy = Flat(situation.enemy);
    const glm::vec3 way = Flat(aim) - from;
    const float length2 = glm::dot(way, way);
    if (length2 < 1e-6f) return aim;
    const float t = std::clamp(glm::dot(enemy - from, way) / length2, 0.0f, 1.0f);
    if (glm::distance(from + t * way, enemy) >= settings.minSeparation) return aim;

    constexpr float kPi = 3.14159265f;
    constexpr float kStep = 40.0f * kPi / 180.0f;
    const auto angleOf = [&](glm::vec3 p) { return std::atan2(p.y - enemy.y, p.x - enemy.x); };
    const float at = angleOf(from);
    float turn = angleOf(aim) - at;  // wrapped into -pi .. pi
    while (turn > kPi) turn -= 2.0f * kPi;
    while (turn < -kPi) turn += 2.0f * kPi;
    if (std::abs(std::abs(turn) - kPi) < 1e-3f) turn = std::cos(at) >= 0.0f ? kPi : -kPi;
    const float next = at + std::clamp(turn, -kStep, kStep);
    const float radius = settings.minSeparation * 1.3f;
    const glm::vec3 point = enemy + radius * glm::vec3(std::cos(next), std::sin(next), 0.0f);
    return KeepClear(point, situation, settings);
}

glm::vec2 FlightPlanner::Heading(const Situation& situation, glm::vec3 aim,
                                 const Settings& settings) {
    const glm::vec3 delta = Flat(aim) - Flat(situation.player);
    glm::vec2 heading{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(delta[axis]) > settings.arrive) heading[axis] = delta[axis];
    }
    // Near the ground a downward drag is ignored anyway; asking for it would only waste the
    // horizontal part of the drag.
    const bool low = situation.player.y < situation.groundHeight + settings.groundClearance;
    if (low && heading.y < 0.0f) heading.y = 0.0f;
    const float length = glm::length(heading);
    return length > 0.0f ? heading / length : heading;
}

glm::vec2 FlightPlanner::PressPoint(const View& view, const Settings& settings) {
    return settings.pressAt * glm::vec2(view.width, view.height);
}

// The game reads the offset in fractions of the screen, so the pixel offset is scaled per axis
// for the direction to survive a screen that is not square.
glm::vec2 FlightPlanner::FingerFor(glm::vec2 heading, const View& view, const Settings& settings) {
    const glm::vec2 press = PressPoint(view, settings);
    const float length = glm::length(heading);
    if (length <= 0.0f) return press;
    const glm::vec2 direction = heading / length;
    return press + direction * settings.dragFraction * glm::vec2(view.width, view.height);
}

glm::vec2 FlightPlanner::DragTarget(const Situation& situation, const View& view,
                                    const Settings& settings) {
    const glm::vec3 aim = Waypoint(situation, AimPoint(situation, settings), settings);
    return FingerFor(Heading(situation, aim, settings), view, settings);
}

}  // namespace Velkor
