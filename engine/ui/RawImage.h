#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"

namespace engine::ui {

/// Draws any texture in its rectangle: a UiImage, or a renderer-owned texture (a camera's render
/// target or its snapshot) given as an external id and size. The uv rectangle picks the part
/// shown with (0, 0) at the picture's bottom-left; external textures are taken to be stored
/// bottom row first, as render targets are.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    void SetImage(std::shared_ptr<UiImage> image);
    /// Shows a renderer texture: `id` from ExternalTexture(handle), its size in pixels.
    void SetExternalTexture(UiTextureId id, int width, int height);
    UiTextureId Texture() const;
    glm::ivec2 TextureSize() const { return textureSize_; }
    const std::shared_ptr<UiImage>& GetImage() const { return image_; }
    /// x, y, width, height in 0..1 of the texture; default the whole texture.
    const glm::vec4& UvRect() const { return uvRect_; }
    void SetUvRect(const glm::vec4& r) { uvRect_ = r; }

protected:
    void OnPopulate(UiMeshBuilder& out, const glm::vec4& color) override;

private:
    std::shared_ptr<UiImage> image_;
    UiTextureId external_ = kWhiteTexture;
    glm::ivec2 textureSize_{0, 0};
    glm::vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
