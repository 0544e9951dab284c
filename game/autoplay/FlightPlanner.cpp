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
        std::optional<glm::vec3> place = muzzleAt - muzzleFromPilot;
        if (!situation.canStrafe) place = HeightAim(situation, gun);
        if (!place) continue;
        const glm::vec3 candidate = KeepClear(*place, situation, settings);
        const float move = glm::distance(candidate, player);
        if (move < shortest) {
            shortest = move;
            aim = candidate;
        }
    }
    return aim;
}

// The pilot's place, at its own x, from which the gun's line meets the enemy's pilot ahead of it;
// empty for a gun that points away from the enemy or straight up or down.
std::optional<glm::vec3> FlightPlanner::HeightAim(const Situation& situation, const Gun& gun) {
    const glm::vec3 d = FlatDirection(gun.direction);
    if (std::abs(d.x) < 0.2f) return std::nullopt;
    const float ahead = (situation.enemy.x - gun.muzzle.x) / d.x;
    if (ahead <= 0.0f) return std::nullopt;
    const float shift = situation.enemy.y - (gun.muzzle.y + ahead * d.y);
    return glm::vec3(situation.player.x, situation.player.y + shift, 0.0f);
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
    return Allowed(heading, situation, settings);
}

// Only the axes the machine can move on; never down near the ground (the game ignores it there,
// and asking for it would only weaken the other part); then one of eight directions, each part
// well out of the dead band.
glm::vec2 FlightPlanner::Allowed(glm::vec2 heading, const Situation& situation,
                                 const Settings& settings) {
    if (!situation.canStrafe) heading.x = 0.0f;
    if (!situation.canClimb) heading.y = 0.0f;
    const bool low = situation.player.y < situation.groundHeight + settings.groundClearance;
    if (low && heading.y < 0.0f) heading.y = 0.0f;
    const glm::vec2 size = glm::abs(heading);
    const float larger = std::max(size.x, size.y);
    if (larger <= 0.0f) return glm::vec2(0.0f);
    const glm::vec2 sign(heading.x < 0.0f ? -1.0f : 1.0f, heading.y < 0.0f ? -1.0f : 1.0f);
    constexpr float kDiagonal = 0.70710678f;
    if (std::min(size.x, size.y) >= 0.4f * larger) return sign * kDiagonal;
    return size.x > size.y ? glm::vec2(sign.x, 0.0f) : glm::vec2(0.0f, sign.y);
}

std::optional<glm::vec2> FlightPlanner::Dodge(const Situation& situation,
                                              const Settings& settings) {
    const glm::vec3 pilot = Flat(situation.player);
    std::optional<glm::vec2> way;
    float soonest = std::numeric_limits<float>::max();
    for (const Shot& shot : situation.shots) {
        const glm::vec3 velocity = Flat(shot.velocity);
        const float speed2 = glm::dot(velocity, velocity);
        if (speed2 < 1e-6f) continue;
        const glm::vec3 from = Flat(shot.position);
        const float when = glm::dot(pilot - from, velocity) / speed2;
        if (when < 0.0f || when > settings.dodgeHorizon || when >= soonest) continue;
        const glm::vec3 closest = from + when * velocity;
        const glm::vec3 off = pilot - closest;
        if (glm::length(off) >= settings.dodgeRadius) continue;
        // Out of the line on the side the pilot is already on; up when right on it.
        glm::vec2 out(off.x, off.y);
        if (glm::length(out) < 0.05f) out = {0.0f, 1.0f};
        const glm::vec2 allowed = Allowed(out, situation, settings);
        if (glm::length(allowed) <= 0.0f) continue;  // no way out: keep to the plan
        soonest = when;
        way = allowed;
    }
    return way;
}

float FlightPlanner::Tilt(const Situation& situation, const Settings& settings) {
    constexpr float kDegrees = 180.0f / 3.14159265f;
    float best = std::numeric_limits<float>::max();
    for (const Gun& gun : situation.guns) {
        const glm::vec3 d = FlatDirection(gun.direction);
        const glm::vec3 to = Flat(situation.enemy) - Flat(gun.muzzle);
        if (glm::length(to) < 1e-3f) continue;
        // Signed angle from the gun's line to the enemy's pilot, counter-clockwise positive.
        const float off = std::atan2(d.x * to.y - d.y * to.x, glm::dot(d, to)) * kDegrees;
        if (std::abs(off) < std::abs(best)) best = off;
    }
    if (std::abs(best) > 60.0f || std::abs(best) <= settings.tiltTolerance) return 0.0f;
    return best > 0.0f ? -1.0f : 1.0f;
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
    if (const std::optional<glm::vec2> dodge = Dodge(situation, settings))
        return FingerFor(*dodge, view, settings);
    const glm::vec3 aim = Waypoint(situation, AimPoint(situation, settings), settings);
    glm::vec2 heading = Heading(situation, aim, settings);
    if (!situation.canStrafe && heading.y == 0.0f) heading.x = Tilt(situation, settings);
    return FingerFor(heading, view, settings);
}

}  // namespace Velkor
