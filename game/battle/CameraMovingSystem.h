#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/CameraShake.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IFixedUpdating.h"
#include "game/framework/IIniting.h"
#include "game/machine/CharacterComponent.h"

namespace Velkor {

/// Films the fight: both shots follow the player's pilot, the two-machine shot is live from the
/// start and the shot closes in on the player when the result comes. It also ends a match whose
/// main pilot is flung away: a pilot that travels more than `explosinionDistanceLimit` in one
/// physics step is torn off its machine, put back where it was, and counts as beaten. A hit on
/// either main pilot shakes the camera.
class CameraMovingSystem : public GameSystem, public IIniting, public IFixedUpdating {
public:
    void OnInit() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    // Set in the scene.
    engine::Ref<engine::VirtualCamera> bothCamera;    // frames both machines
    engine::Ref<engine::VirtualCamera> playerCamera;  // frames the player's machine
    engine::Ref<engine::Animator> cameraAnimator;     // triggers "Both" and "Player"
    float explosinionDistanceLimit = 3.0f;            // largest travel of a pilot in one step
    engine::Ref<engine::ParticleSystem> explosion;    // played where a flung pilot is put back
    // The match outcome's WinGame and LoseGame; the outcome ignores calls once it is decided.
    std::function<void()> winGame;
    std::function<void()> loseGame;
    // A hit on either main pilot shakes the camera, so it is felt even where it is small.
    engine::Ref<engine::CameraShake> shake;
    float hitShakeAmplitude = 0.0f;  // world units; 0: no shake
    float hitShakeSeconds = 0.0f;
    // With a lens, the result's close-up backs off as far as the player's machine needs to show
    // whole, `closeUpMargin` around it (a large hull no longer fills the frame past its edges).
    engine::Ref<engine::Camera> lens;
    float closeUpMargin = 0.5f;

    // The player's and the main enemy's pilot positions at the last two physics steps.
    glm::vec3 previousCharacterPosition{0.0f};
    glm::vec3 currentCharacterPosition{0.0f};
    glm::vec3 previousEnemiePosition{0.0f};
    glm::vec3 currentEnemiePosition{0.0f};

private:
    void ShowOnlyPlayer(EGamestate state);
    void ShakeOnHit(int planeIndex);
    void FitCloseUp();
    /// Unwelds `pilot` from its machine, puts it back at `previous` and lets it fall.
    void TearOff(CharacterComponent& pilot, int planeIndex, glm::vec3 previous);
    static void Shift(glm::vec3& previous, glm::vec3& current, const CharacterComponent* pilot);
    static bool Flung(glm::vec3 previous, glm::vec3 current, float limit);
};

}  // namespace Velkor
