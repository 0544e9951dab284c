#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Stands the cameras back in proportion to the screen's height-to-width ratio, so that a
/// taller screen still shows the machines whole.
class SetCameraSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    /// The distance along z for a screen of `width` x `height` and a camera's factor.
    static float DistanceFor(int width, int height, float factor);

    // Set in the scene: one factor per camera. A camera that films by following a target (a
    // virtual camera) takes the distance as the z of its follow offset, where it stands back.
    std::vector<engine::Ref<engine::Transform>> _virtualCameras;
    std::vector<float> _multiplyParametr;
};

}  // namespace Velkor
