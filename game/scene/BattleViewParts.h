#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/rig/CameraShake.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/VFXSpawn.h"
#include "game/scene/BattleViewData.h"

namespace Velkor {

/// What the battle's camera and effects builder made: the shots and their animator, the enemy
/// preview (its camera draws into `previewTexture`, which the drawing screen's enemy card
/// shows), the smoke per plane index, the emoji bubble and its faces, the explosion.
struct BattleViewParts {
    engine::VirtualCamera* bothShot = nullptr;
    engine::VirtualCamera* playerShot = nullptr;
    engine::Animator* shotAnimator = nullptr;  // triggers "Both" and "Player"
    engine::CameraShake* shake = nullptr;      // on the main camera
    engine::Transform* previewRig = nullptr;   // moved onto the enemy's hull
    engine::Camera* previewCamera = nullptr;   // switched off: drawn on demand
    std::shared_ptr<engine::RenderTexture> previewTexture;
    std::vector<engine::ParticleSystem*> smoke;  // one per plane index
    engine::GameObject* emojiBubble = nullptr;   // template
    std::vector<std::shared_ptr<engine::Texture2D>> losingFaces;
    std::vector<std::shared_ptr<engine::Texture2D>> winningFaces;
    engine::ParticleSystem* explosion = nullptr;  // where a flung pilot is put back
    VFXSpawn* celebration = nullptr;              // a win's bursts, in front of the player's shot
    BattleViewData data;
};

}  // namespace Velkor
