/*
 * Points the fight's cameras at the player's pilot and watches both main pilots for a sudden jump
 * in position. OnInit sets the follow targets, subscribes to state changes and hits, and seeds the
 * positions that OnFixedUpdate then shifts and compares. A jump past the limit goes through
 * TearOff to winGame or loseGame, while a change to Result refits the close-up and then triggers
 * it. OnDestroy drops the subscriptions, whose handlers hold a raw pointer to this system.
 */
#include "game/battle/CameraMovingSystem.h"

#include "engine/core/Api.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/MachineBounds.h"
#include "game/battle/PlanePilots.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

// Every weld holding the pilot: its own joints, and the joints of its machine's balls that hold
// its body (a weld is made on both sides, so one side alone would keep the pilot on).
void Unweld(CharacterComponent& pilot, const PlaneComponent* plane) {
    engine::GameObject& object = *pilot.gameObject();
    for (engine::FixedJoint* joint : object.GetComponents<engine::FixedJoint>())
        engine::DestroyImmediate(joint);
    const engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>();
    // The pilot's own joints are already gone here; without a machine or a body there is nothing
    // to match on the balls' side.
    if (!plane || !body) return;
    for (const auto& ball : plane->ballsComponents) {
        if (!ball) continue;
        // Only joints that connect to the pilot's body go, so the welds between the balls keep the
        // machine together.
        for (engine::FixedJoint* joint : ball->gameObject()->GetComponents<engine::FixedJoint>())
            if (joint->ConnectedBody() == body) engine::DestroyImmediate(joint);
    }
}

}  // namespace

void CameraMovingSystem::OnInit() {
    const CharacterComponent* pilot = game ? PlanePilots::Player(*game) : nullptr;
    engine::Transform* target = pilot ? &pilot->transform() : nullptr;
    if (bothCamera) bothCamera->follow = target;
    if (playerCamera) playerCamera->follow = target;
    if (cameraAnimator) cameraAnimator->SetTrigger("Both");
    Bootstrap::OnStateChangedEvent.Add([this](EGamestate state) { ShowOnlyPlayer(state); }, this);
    if (EventManager* hub = EventManager::Instance()) {
        // Removing this owner first keeps a single hit handler if OnInit runs again; two would
        // shake the camera twice per hit.
        hub->OnActivateCollisionWithCharacter.RemoveOwner(this);
        hub->OnActivateCollisionWithCharacter.Add([this](int plane) { ShakeOnHit(plane); }, this);
    }
    // Both positions start at the pilot's real place. Left at the origin, a pilot standing 10
    // units away would seem to travel 10 units in the first step and count as flung.
    if (pilot) previousCharacterPosition = currentCharacterPosition = pilot->transform().Position();
    if (const CharacterComponent* enemie = game ? PlanePilots::Enemie(*game, 0) : nullptr)
        previousEnemiePosition = currentEnemiePosition = enemie->transform().Position();
}

void CameraMovingSystem::OnDestroy() {
    Bootstrap::OnStateChangedEvent.RemoveOwner(this);
    if (EventManager* hub = EventManager::Instance())
        hub->OnActivateCollisionWithCharacter.RemoveOwner(this);
}

void CameraMovingSystem::ShakeOnHit(int planeIndex) {
    // Planes 0 and 1 are the player and the main enemy; hits on higher indices do not shake.
    if (shake && planeIndex <= 1) shake->Shake(hitShakeAmplitude, hitShakeSeconds);
}

void CameraMovingSystem::ShowOnlyPlayer(EGamestate state) {
    if (state != EGamestate::Result) return;
    // The offset is fitted before the trigger, so the close-up already has its distance when the
    // animator is told to switch.
    FitCloseUp();
    if (cameraAnimator) cameraAnimator->SetTrigger("Player");
}

void CameraMovingSystem::FitCloseUp() {
    const CharacterComponent* pilot = game ? PlanePilots::Player(*game) : nullptr;
    if (!lens || !playerCamera || !pilot || !game->playerPlane) return;
    const std::optional<MachineBounds::Box> box = MachineBounds::Of(*game->playerPlane);
    if (!box) return;
    // The camera stands on the negative z side, so an offset of -12 gives a closest distance of
    // 12. The fit overwrites this offset, so a later call starts from the fitted distance.
    const float closest = -playerCamera->followOffset.z;
    playerCamera->followOffset =
        MachineBounds::FrameOffset(*box, pilot->transform().Position(), lens->fieldOfView,
                                   lens->Aspect(), closeUpMargin, closest);
}

void CameraMovingSystem::Shift(glm::vec3& previous, glm::vec3& current,
                               const CharacterComponent* pilot) {
    // With no pilot both positions become equal, so the measured travel is 0 and a missing pilot
    // never counts as flung.
    previous = current;
    if (pilot) current = pilot->transform().Position();
}

bool CameraMovingSystem::Flung(glm::vec3 previous, glm::vec3 current, float limit) {
    // Travel equal to the limit still passes: with a limit of 3, a move from x 2 to x 5 is allowed
    // and one to x 6 is not.
    return glm::distance(previous, current) > limit;
}

void CameraMovingSystem::OnFixedUpdate() {
    if (!game) return;
    CharacterComponent* pilot = PlanePilots::Player(*game);
    CharacterComponent* enemie = PlanePilots::Enemie(*game, 0);
    Shift(previousCharacterPosition, currentCharacterPosition, pilot);
    Shift(previousEnemiePosition, currentEnemiePosition, enemie);
    // The enemy's first: only one pilot can be flung in a step.
    if (enemie && Flung(previousEnemiePosition, currentEnemiePosition, explosinionDistanceLimit)) {
        // If both pilots exceed the limit in one step, this branch runs and the player's is
        // skipped, so the match is reported as won.
        TearOff(*enemie, 1, previousEnemiePosition);
        if (winGame) winGame();
    } else if (pilot && Flung(previousCharacterPosition, currentCharacterPosition,
                              explosinionDistanceLimit)) {
        TearOff(*pilot, 0, previousCharacterPosition);
        // The two-machine shot lets go of the torn-off pilot; playerCamera keeps following it.
        if (bothCamera) bothCamera->follow = nullptr;
        if (loseGame) loseGame();
    }
}

void CameraMovingSystem::TearOff(CharacterComponent& pilot, int planeIndex, glm::vec3 previous) {
    // An index other than 0 means the first enemy slot, which must exist when this is called.
    const PlaneComponent* plane =
        planeIndex == 0 ? game->playerPlane.get() : game->enemiesPlanes()[0].get();
    Unweld(pilot, plane);
    // Leaving the parent comes after the welds are cut, so neither the hierarchy nor a joint ties
    // the pilot to its machine once physics moves it again.
    pilot.transform().SetParent(nullptr, true);
    pilot.transform().SetPosition(previous);
    if (auto* body = pilot.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    if (explosion) {
        explosion->transform().SetPosition(previous);
        explosion->Play();
    }
}

}  // namespace Velkor
