/*
 * Keeps RGBA pixels in a CPU byte vector, with an id and a version that tell a renderer which
 * texture it holds and whether its pixels are stale. A deferred painter may stand in for the
 * pixels: code that reads or changes them calls Paint() first, while Resize() and Fill() drop the
 * painter because they replace every pixel. SetPixel() and Fill() leave the version alone, so a
 * batch of writes ends with Apply().
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <stb_image_write.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
// Counts from 1, and atomically, so textures made on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextTextureId{1};

// Clamps first, then adds a half to round to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives
// 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

Texture2D::Texture2D(int width, int height) : id_(g_nextTextureId.fetch_add(1)) {
    Resize(width, height);
}

Texture2D::Texture2D(const Texture2D& other)
    : filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      id_(g_nextTextureId.fetch_add(1)),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.RawData()) {}

void Texture2D::PaintLater(std::function<void(Texture2D&)> paint) {
    painter_ = std::move(paint);
    // The version rises before the pixels exist; whoever then fetches them through RawData() runs
    // the painter.
    ++version_;
}

void Texture2D::PaintNow() const {
    // The painter writes through this texture's own setters: it is gone before they look.
    auto paint = std::move(painter_);
    // A moved-from std::function has an unspecified value; only this reset guarantees that
    // Paint(), called again by the painter's own writes, does not recurse.
    painter_ = nullptr;
    paint(const_cast<Texture2D&>(*this));
}

void Texture2D::Resize(int width, int height) {
    // A size of zero or less becomes 1, so the pixel vector is never empty.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    painter_ = nullptr;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    ++version_;
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Paint();
    // Four bytes a pixel, row by row: in a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1)
    // * 4 = 36.
    std::uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
                 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return colors::kClear;
    Paint();
    const std::uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
                 4];
    return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture2D::Fill(const Color& c) {
    painter_ = nullptr;  // every pixel is overwritten
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    Paint();
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<std::uint8_t> flipped(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        // Row 0 is the bottom here but the top in a PNG: with 3 rows, row 0 lands in row 2.
        std::memcpy(&flipped[static_cast<size_t>(height_ - 1 - y) * row],
                    &pixels_[static_cast<size_t>(y) * row], row);
    }
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(&AppendBytes, &png, width_, height_, 4, flipped.data(),
                                static_cast<int>(row))) {
        // A failed write may leave part of a file behind; callers get an empty vector instead.
        png.clear();
    }
    return png;
}

void Texture2D::ReadPixels(int x, int y, int w, int h, int destX, int destY) {
    if (!Engine::HasCurrent()) return;
    if (auto* renderer = Engine::Current().FindModule<RenderModule>()) {
        // The shared pointer returned by Active() lives until this call ends, which keeps the
        // target alive during the copy.
        renderer->ReadPixels(RenderTexture::Active().get(), x, y, w, h, *this, destX, destY);
    }
}

}  // namespace engine
