/*
 * Turns a graphic's local shapes into screen-space quads appended to the shared draw list. AddBox
 * reduces to AddQuad, which applies the matrix, while AddScreenBox skips the matrix; both pass on
 * the clip index given at construction.
 */
#include "engine/ui/UiMeshBuilder.h"

#include <cmath>

namespace engine::ui {

glm::vec2 UiMeshBuilder::ToScreen(glm::vec2 local) const {
    return glm::vec2(matrix_ * glm::vec4(local, 0.0f, 1.0f));
}

bool UiMeshBuilder::IsAxisAligned() const {
    // The off-diagonal terms catch rotation and shear. Requiring positive scales also rejects
    // mirroring and a half turn, whose off-diagonal terms are zero.
    return std::abs(matrix_[0][1]) < 1e-6f && std::abs(matrix_[1][0]) < 1e-6f &&
           matrix_[0][0] > 0.0f && matrix_[1][1] > 0.0f;
}

void UiMeshBuilder::AddQuad(const std::array<glm::vec2, 4>& local,
                            const std::array<glm::vec2, 4>& uv, const glm::vec4& color,
                            UiTextureId texture) {
    UiQuad q;
    for (size_t i = 0; i < 4; ++i) q.corners[i] = UiVertex{ToScreen(local[i]), uv[i]};
    q.color = color;
    q.texture = texture;
    q.clip = clip_;
    list_.quads.push_back(q);
}

void UiMeshBuilder::AddBox(glm::vec2 min, glm::vec2 max, glm::vec2 uvBL, glm::vec2 uvTR,
                           const glm::vec4& color, UiTextureId texture) {
    // Corners run bottom-left, top-left, top-right, bottom-right, and the uvs must follow the same
    // order.
    AddQuad({glm::vec2(min.x, min.y), glm::vec2(min.x, max.y), glm::vec2(max.x, max.y),
             glm::vec2(max.x, min.y)},
            {glm::vec2(uvBL.x, uvBL.y), glm::vec2(uvBL.x, uvTR.y), glm::vec2(uvTR.x, uvTR.y),
             glm::vec2(uvTR.x, uvBL.y)},
            color, texture);
}

void UiMeshBuilder::AddScreenBox(glm::vec2 min, glm::vec2 max, glm::vec2 uvBL, glm::vec2 uvTR,
                                 const glm::vec4& color, UiTextureId texture) {
    list_.AddBox(min, max, uvBL, uvTR, color, texture, clip_);
}

}  // namespace engine::ui
