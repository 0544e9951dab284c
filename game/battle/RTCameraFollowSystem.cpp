/*
 * Renders the enemy preview on demand, either straight into the render target or, when an image is
 * set to show it, through a read-back into a reused texture. OnInit also centres the rig on the
 * first enemy's balls; later frames only take new pictures and do not follow that enemy.
 */
#include "game/battle/RTCameraFollowSystem.h"

#include <algorithm>
#include <limits>

#include "engine/render/UiTextures.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

glm::vec3 RTCameraFollowSystem::FindCenterOfPlane(
    const std::vector<engine::Ref<BallComponent>>& balls) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The inverted start lets the first ball set both corners, and stays inverted if no ball
    // counts.
    glm::vec2 low(kInf), high(-kInf);
    for (const auto& ball : balls) {
        if (!ball) continue;
        const glm::vec3 p = ball->transform().Position();
        low = glm::min(low, glm::vec2(p));
        high = glm::max(high, glm::vec2(p));
    }
    if (low.x > high.x) return glm::vec3(0.0f);  // no balls
    // The middle of the extent, not the average: balls at x 1, 2 and 6 give 3.5, not 3.
    return glm::vec3(0.5f * (low + high), 0.0f);
}

std::shared_ptr<engine::Texture2D> RTCameraFollowSystem::ToTexture2D(
    const std::shared_ptr<engine::RenderTexture>& target) {
    // Without a target or camera the last snapshot comes back, which is null before the first one.
    if (!target || !mainCamera) return snapshot_;
    const std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::Active();
    engine::RenderTexture::SetActive(target);
    mainCamera->targetTexture = target;
    mainCamera->Render();
    // A change of target size makes a new texture; otherwise the same one is overwritten.
    if (!snapshot_ || snapshot_->Width() != target->Width() ||
        snapshot_->Height() != target->Height())
        snapshot_ = std::make_shared<engine::Texture2D>(target->Width(), target->Height());
    snapshot_->ReadPixels(0, 0, target->Width(), target->Height(), 0, 0);
    snapshot_->Apply();
    engine::RenderTexture::SetActive(previous);
    return snapshot_;
}

void RTCameraFollowSystem::TakeSnapshot() {
    if (!textureImage) {
        // Nobody shows the read-back picture: the render target alone is enough.
        if (mainCamera && renderTexture) {
            mainCamera->targetTexture = renderTexture;
            mainCamera->Render();
        }
        return;
    }
    if (auto texture = ToTexture2D(renderTexture)) engine::UiTextures::Show(*textureImage, texture);
}

void RTCameraFollowSystem::OnInit() {
    // Drawn on demand only: a switched-on camera would draw in every state.
    if (mainCamera) mainCamera->SetEnabled(false);
    TakeSnapshot();
    const auto& enemies = game ? game->enemiesPlanes() : std::vector<engine::Ref<PlaneComponent>>{};
    if (!RTCamera || enemies.empty() || !enemies[0]) return;
    RTCamera->SetPosition(FindCenterOfPlane(enemies[0]->ballsComponents));
    // The centre is a world point, while depth is cleared in local space, so the rig ends level
    // with its parent.
    glm::vec3 local = RTCamera->LocalPosition();
    local.z = 0.0f;
    RTCamera->SetLocalPosition(local);
}

void RTCameraFollowSystem::OnUpdate() { TakeSnapshot(); }

}  // namespace Velkor
