/*
 * Holds pictures as four bytes per pixel and converts to and from 0..1 floats on each access.
 * BlendPixel reads through Read and writes through SetPixel, while GetPixel first waits for the
 * picture workers. None of the edits here bumps the version, so a caller finishes a batch with
 * MarkChanged().
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

namespace engine::ui {

namespace {
std::atomic<UiTextureId> g_nextImageId{1};

std::uint8_t ToByte(float v) {
    // Clamping first keeps the cast within a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

UiImage::UiImage(int width, int height)
    : id_(g_nextImageId++), width_(std::max(width, 1)), height_(std::max(height, 1)) {
    // Ids count up from 1, leaving 0 for plain white, and must stay below the bit that marks
    // renderer textures.
    assert(id_ < kExternalTextureBit && "UI image ids exhausted");
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
        pixels_[i + 3] = 0;
    }
}

glm::vec4 UiImage::GetPixel(int x, int y) const {
    PictureWorkers::WaitAll();
    return Read(x, y);
}

glm::vec4 UiImage::Read(int x, int y) const {
    // Outside the picture a read gives transparent black, and SetPixel ignores the write.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void UiImage::SetPixel(int x, int y, const glm::vec4& rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = ToByte(rgba.r);
    pixels_[i + 1] = ToByte(rgba.g);
    pixels_[i + 2] = ToByte(rgba.b);
    pixels_[i + 3] = ToByte(rgba.a);
}

void UiImage::BlendPixel(int x, int y, const glm::vec4& src) {
    if (src.a <= 0.0f) return;
    const glm::vec4 dst = Read(x, y);  // a drawing job's own pixel: no waiting
    const float outA = src.a + dst.a * (1.0f - src.a);
    if (dst.a <= 0.0f) {
        SetPixel(x, y, src);
        return;
    }
    // Each colour is weighted by its share of the final alpha: half-opaque over half-opaque gives
    // outA 0.75, so the source counts 2/3 and the old pixel 1/3.
    const glm::vec3 rgb = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / outA;
    SetPixel(x, y, glm::vec4(rgb, outA));
}

}  // namespace engine::ui
