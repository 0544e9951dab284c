/*
 * Draws one quad over the whole rectangle from either a held image or an external texture id.
 * Setting one source drops the other, and the held image is what Texture and OnPopulate look at
 * first.
 */
#include "engine/ui/RawImage.h"

namespace engine::ui {

void RawImage::SetImage(std::shared_ptr<UiImage> image) {
    image_ = std::move(image);
    // A null image thus leaves a plain white box with a texture size of zero.
    external_ = kWhiteTexture;
    textureSize_ = image_ ? glm::ivec2(image_->Width(), image_->Height()) : glm::ivec2(0);
}

void RawImage::SetExternalTexture(UiTextureId id, int width, int height) {
    image_.reset();
    external_ = id;
    textureSize_ = {width, height};
}

UiTextureId RawImage::Texture() const { return image_ ? image_->Id() : external_; }

void RawImage::OnPopulate(UiMeshBuilder& out, const glm::vec4& color) {
    const UiRect r = rectTransform().Rect();
    const glm::vec2 uvMin(uvRect_.x, uvRect_.y);
    const glm::vec2 uvMax = uvMin + glm::vec2(uvRect_.z, uvRect_.w);
    if (image_) {
        // Stored top row first: the rectangle's bottom samples the larger v.
        const UiTextureId tex = out.Use(image_);
        out.AddBox(r.min, r.Max(), {uvMin.x, 1.0f - uvMin.y}, {uvMax.x, 1.0f - uvMax.y}, color,
                   tex);
    } else {
        // External textures use v as given, without the flip.
        out.AddBox(r.min, r.Max(), uvMin, uvMax, color, external_);
    }
}

}  // namespace engine::ui
