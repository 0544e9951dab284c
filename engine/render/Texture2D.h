#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// An RGBA texture of 8 bits per channel kept on the CPU. Pixel (0, 0) is the bottom-left one.
/// Writes stay on the CPU until Apply(); the renderer then uploads the pixels the next time the
/// texture is drawn. Shared through std::shared_ptr; none of this needs a GL context. A picture
/// made in code can be painted when first needed (PaintLater): a run without a renderer that
/// never reads it never paints it.
class Texture2D {
public:
    Texture2D(int width, int height);
    /// A copy is a new texture for the renderer (its own Id()).
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D&) = delete;

    std::uint64_t Id() const { return id_; }
    /// Bumped by Apply() and Resize().
    std::uint64_t Version() const { return version_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Pixels outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    /// Colour of a pixel; transparent black outside the texture.
    Color GetPixel(int x, int y) const;
    /// Fills every pixel with `color`.
    void Fill(const Color& color);
    /// Marks the pixels for upload.
    void Apply() { ++version_; }
    /// Keeps `paint` to fill the pixels (through SetPixel and the like) before they are next read
    /// or written, and marks them for upload; a Resize() drops it.
    void PaintLater(std::function<void(Texture2D&)> paint);
    /// New size, every pixel transparent black.
    void Resize(int width, int height);

    /// Rows bottom to top, 4 bytes a pixel.
    const std::vector<std::uint8_t>& RawData() const {
        Paint();
        return pixels_;
    }
    std::vector<std::uint8_t>& MutableRawData() {
        Paint();
        return pixels_;
    }

    /// The pixels as a PNG file (top row first, as image viewers expect); empty on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;

    /// Copies a `w` x `h` block from the active render target (RenderTexture::Active(), or the
    /// screen when none) at (x, y) into this texture at (destX, destY); call Apply() to upload.
    /// Does nothing when no renderer is running.
    void ReadPixels(int x, int y, int w, int h, int destX, int destY);

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

private:
    /// Runs the kept painter, if any (once: it is let go before it runs).
    void Paint() const {
        if (painter_) PaintNow();
    }
    void PaintNow() const;

    mutable std::function<void(Texture2D&)> painter_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
