/*
 * Collects one frame's quads together with shared ownership of the images they sample, so a
 * texture id in a quad can be resolved later through FindImage.
 */
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

void UiDrawList::Clear() {
    quads.clear();
    clipRects.clear();
    images.clear();
}

const UiImage* UiDrawList::FindImage(UiTextureId id) const {
    if (id == kWhiteTexture || IsExternalTexture(id)) return nullptr;
    for (const auto& image : images) {
        if (image->Id() == id) return image.get();
    }
    return nullptr;
}

// Call this before adding a quad with the image, as AddBox stores the id without registering
// anything.
UiTextureId UiDrawList::Use(const std::shared_ptr<UiImage>& image) {
    if (!image) return kWhiteTexture;
    // Most quads reuse the last image (one atlas page), so look from the back.
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        if ((*it)->Id() == image->Id()) return image->Id();
    }
    images.push_back(image);
    return image->Id();
}

void UiDrawList::AddBox(glm::vec2 min, glm::vec2 max, glm::vec2 uvBL, glm::vec2 uvTR,
                        const glm::vec4& color, UiTextureId texture, std::int32_t clip) {
    UiQuad q;
    // Corners run bottom-left, top-left, top-right, bottom-right, so triangles (0, 1, 2) and (0,
    // 2, 3) cover the box.
    q.corners = {
        UiVertex{{min.x, min.y}, {uvBL.x, uvBL.y}}, UiVertex{{min.x, max.y}, {uvBL.x, uvTR.y}},
        UiVertex{{max.x, max.y}, {uvTR.x, uvTR.y}}, UiVertex{{max.x, min.y}, {uvTR.x, uvBL.y}}};
    q.color = color;
    q.texture = texture;
    q.clip = clip;
    quads.push_back(q);
}

}  // namespace engine::ui
