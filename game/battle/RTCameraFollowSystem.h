#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"
#include "game/machine/BallComponent.h"

namespace Velkor {

/// The enemy preview of the drawing screen: a camera standing in front of the main enemy's hull
/// draws it into `renderTexture` once a frame while the state that shows the opponent runs (the
/// camera itself stays switched off, so it costs nothing in the fight). With `textureImage` set,
/// each frame's picture is also read back into a texture shown there.
class RTCameraFollowSystem : public GameSystem, public IIniting, public IUpdating {
public:
    void OnInit() override;
    void OnUpdate() override;

    /// Draws `mainCamera` into `target` and copies the picture into the snapshot texture (one
    /// texture, overwritten by every snapshot); the previous render target is restored. Returns
    /// the snapshot, valid until the next one.
    std::shared_ptr<engine::Texture2D> ToTexture2D(
        const std::shared_ptr<engine::RenderTexture>& target);

    // Set in the scene.
    engine::Ref<engine::ui::RawImage> textureImage;  // optional: shows the read-back picture
    engine::Ref<engine::Camera> mainCamera;          // the preview camera, drawing into the target
    engine::Ref<engine::Transform> RTCamera;         // the preview rig, moved onto the enemy
    std::shared_ptr<engine::RenderTexture> renderTexture;

private:
    /// Halfway between the smallest and largest x and y of the balls (z = 0).
    static glm::vec3 FindCenterOfPlane(const std::vector<engine::Ref<BallComponent>>& balls);
    void TakeSnapshot();

    std::shared_ptr<engine::Texture2D> snapshot_;
};

}  // namespace Velkor
