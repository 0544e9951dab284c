#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/PictureWorkers.h"

namespace engine::ui {

/// What a UI quad samples. 0 is plain white (no texture); ids with kExternalTextureBit set are
/// textures owned by the renderer (render targets and their snapshots); any other id is a UiImage.
using UiTextureId = std::uint32_t;
inline constexpr UiTextureId kWhiteTexture = 0;
inline constexpr UiTextureId kExternalTextureBit = 0x80000000u;

/// Tags a renderer-owned texture handle (below 2^31) so that it can be shown by a RawImage.
constexpr UiTextureId ExternalTexture(std::uint32_t rendererHandle) {
    return rendererHandle | kExternalTextureBit;
}
constexpr bool IsExternalTexture(UiTextureId id) { return (id & kExternalTextureBit) != 0; }

/// A CPU-side RGBA8 picture (straight alpha, top row first) that the renderer uploads as a
/// texture. Every change bumps Version(), so a renderer re-uploads only what changed. Shared by
/// sprites through std::shared_ptr; the id is never reused while the process runs.
class UiImage {
public:
    /// A fully transparent white image of the given size (white keeps tinted edges clean).
    UiImage(int width, int height);
    UiImage(const UiImage&) = delete;
    UiImage& operator=(const UiImage&) = delete;

    UiTextureId Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Bumped by every MarkChanged(); starts at 1.
    std::uint64_t Version() const { return version_; }

    /// width * height * 4 bytes, row 0 at the top; waits for pictures still being drawn.
    const std::vector<std::uint8_t>& Pixels() const {
        PictureWorkers::WaitAll();
        return pixels_;
    }
    /// Writable pixels; call MarkChanged() when done so that the renderer re-uploads them. Write
    /// only your own atlas place: other places of the page may still be being drawn.
    std::vector<std::uint8_t>& MutablePixels() { return pixels_; }
    void MarkChanged() { ++version_; }

    /// Straight-alpha colour of one pixel (0..1 per channel); (x, y) from the top-left corner.
    /// Waits for pictures still being drawn.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& rgba);
    /// Composites `rgba` over the pixel ("source over", straight alpha).
    void BlendPixel(int x, int y, const glm::vec4& rgba);

private:
    glm::vec4 Read(int x, int y) const;

    UiTextureId id_;
    int width_;
    int height_;
    std::uint64_t version_ = 1;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine::ui
