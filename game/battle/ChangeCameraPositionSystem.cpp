/*
 * Sets the follow offset of the two-machine camera on each update, from either the pilots'
 * distance or the machines' boxes. OnUpdate asks FitBothMachines for a fit and falls back to
 * OffsetFor when there is none; both targets pass through Follow, which eases towards them. Walked
 * boxes are cached in walked_, then moved with the pilots into shown_, which LastFramed hands out.
 */
#include "game/battle/ChangeCameraPositionSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/PlanePilots.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

glm::vec3 ChangeCameraPositionSystem::OffsetFor(float relative) const {
    const float a = 0.5f * relative;
    // With the default tuning, pilots 20 apart give a = 10 and a distance of 44; pilots 10 apart
    // give 22, which is raised to the closest 40.
    return {a, 0.0f, -std::max(tuning._multiplyPosValue * std::abs(a), tuning._closestPos)};
}

glm::vec3 ChangeCameraPositionSystem::FitOffset(const MachineBounds::Box& machines, glm::vec3 pilot,
                                                float fieldOfView, float aspect) const {
    return MachineBounds::FrameOffset(machines, pilot, fieldOfView, aspect, tuning._fitMargin,
                                      tuning._closestPos);
}

float ChangeCameraPositionSystem::PlayerRelativeEnemie(int v) const {
    const CharacterComponent* pilot = PlanePilots::Player(*game);
    const CharacterComponent* enemie = PlanePilots::Enemie(*game, v);
    // A missing pilot gives 0, which OffsetFor turns into a centred shot at the closest distance.
    if (!pilot || !enemie) return 0.0f;
    return enemie->transform().Position().x - pilot->transform().Position().x;
}

bool ChangeCameraPositionSystem::Holds(glm::vec3 offset, const MachineBounds::Box& machines,
                                       glm::vec3 pilot, float fieldOfView, float aspect) {
    const glm::vec3 camera = pilot + offset;
    // Measured at the box's near face, where the view is narrowest, so deeper parts fit too. A
    // field of view of 60 degrees at distance 40 gives a half height of about 23.1. A camera past
    // that face gets a negative half height and fails the test.
    const float halfHeight =
        (machines.min.z - camera.z) * std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec2 half{halfHeight * aspect, halfHeight};
    const glm::vec2 low = glm::vec2(camera) - half, high = glm::vec2(camera) + half;
    return glm::all(glm::greaterThanEqual(glm::vec2(machines.min), low)) &&
           glm::all(glm::lessThanEqual(glm::vec2(machines.max), high));
}

namespace {
MachineBounds::Box Moved(const MachineBounds::Box& box, glm::vec3 by) {
    return {box.min + by, box.max + by};
}
}  // namespace

std::optional<ChangeCameraPositionSystem::Fit> ChangeCameraPositionSystem::FitBothMachines() {
    const CharacterComponent* pilot = PlanePilots::Player(*game);
    const auto& enemies = game->enemiesPlanes();
    if (!lens || !pilot || !game->playerPlane || enemies.empty() || !enemies[0]) return {};
    const CharacterComponent* enemyPilot = enemies[0]->characterComponent.get();
    const glm::vec3 at = pilot->transform().Position();
    // Without an enemy pilot the player's position stands in, so the enemy's box then moves along
    // with the player.
    const glm::vec3 enemyAt = enemyPilot ? enemyPilot->transform().Position() : at;
    const std::uint64_t now = engine::Time::FrameCount();
    // Boxes walked on frame 100 serve until 105 and are walked again on 106, or sooner if a pilot
    // strays too far. A frame count lower than the stored one also forces a walk, since the
    // unsigned subtraction would wrap.
    const bool stale = !walked_ || now < walked_->frame || now - walked_->frame >= kRefitFrames ||
                       glm::distance(at, walked_->playerPilot) > kRefitDistance ||
                       glm::distance(enemyAt, walked_->enemyPilot) > kRefitDistance;
    if (stale) {
        const auto mine = MachineBounds::Of(*game->playerPlane);
        const auto theirs = MachineBounds::Of(*enemies[0]);
        if (!mine || !theirs) {
            // Both caches are dropped together, so LastFramed gives null and the next call walks
            // again.
            walked_.reset();
            shown_.reset();
            return {};
        }
        walked_ = Walked{now, {*mine, *theirs}, at, enemyAt};
    }
    // Each box shifts by its own pilot's travel since the walk: a pilot 0.5 further along x
    // carries its box 0.5 along x.
    shown_ = Framed{Moved(walked_->boxes.player, at - walked_->playerPilot),
                    Moved(walked_->boxes.enemy, enemyAt - walked_->enemyPilot)};
    const MachineBounds::Box both = shown_->player.Union(shown_->enemy);
    return Fit{FitOffset(both, at, lens->fieldOfView, lens->Aspect()), both, at};
}

void ChangeCameraPositionSystem::Follow(glm::vec3 target) {
    glm::vec3& offset = virtualCamera->followOffset;
    // The first offset is taken at once, so the shot does not glide in from its scene position.
    // Zero seconds also lands here, which keeps the division below valid.
    if (!following_ || tuning._followSeconds <= 0.0f) {
        offset = target;
        following_ = true;
        return;
    }
    // The exponential makes easing independent of frame rate: 0.1 s with _followSeconds at 0.5
    // closes about 18% of the gap, whether in one frame or several.
    const float share = 1.0f - std::exp(-engine::Time::DeltaTime() / tuning._followSeconds);
    offset += (target - offset) * share;
}

void ChangeCameraPositionSystem::OnUpdate() {
    if (!virtualCamera || !game) return;
    const std::optional<Fit> fit = tuning._fitMachines ? FitBothMachines() : std::nullopt;
    if (!fit) {
        Follow(OffsetFor(PlayerRelativeEnemie(0)));
        return;
    }
    // A fit exists only when lens is set, so the check below can read lens without testing it.
    Follow(fit->offset);
    // Easing must never cut a machine: where it lags too far behind, the shot jumps to the fit.
    if (!Holds(virtualCamera->followOffset, fit->machines, fit->pilot, lens->fieldOfView,
               lens->Aspect()))
        virtualCamera->followOffset = fit->offset;
}

}  // namespace Velkor
