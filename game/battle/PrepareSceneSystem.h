#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// The fight's first frame: the drawing surface flies up out of sight, the ground appears, and
/// the assembly's outline highlight leaves the player's scene objects.
class PrepareSceneSystem : public GameSystem, public IIniting {
public:
    /// The ground waits hidden until the fight.
    void Awake() override;
    void OnInit() override;

    std::vector<engine::Ref<engine::GameObject>> grounds;  // set in the scene
    engine::Ref<engine::Transform> planeToSpawn;           // set in the scene: the surface

    static constexpr float kFlyHeight = 80.0f;  // world units up
    static constexpr float kFlyTime = 1.0f;     // seconds

private:
    void ShowGrounds(bool shown);
    void RemoveOutlines();
};

}  // namespace Velkor
