#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include <glm/glm.hpp>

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
/// Pictures are painted when first read: PaintLater() keeps a painter, and whoever reads the
/// pixels (the renderer's upload, the software rasterizer, a test) has the pending ones run first,
/// on the picture workers. Nothing reads them in a run without a renderer, so nothing is painted
/// there, and the pixels themselves are only allocated once something touches them.
class UiImage {
public:
    /// Draws one picture into its own place of the image (through MutablePixels()).
    using Painter = std::function<void(UiImage&)>;

    /// A fully transparent white image of the given size (white keeps tinted edges clean).
    UiImage(int width, int height);
    UiImage(const UiImage&) = delete;
    UiImage& operator=(const UiImage&) = delete;

    UiTextureId Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Bumped by every MarkChanged(); starts at 1.
    std::uint64_t Version() const { return version_; }

    /// width * height * 4 bytes, row 0 at the top, every pending picture painted first.
    const std::vector<std::uint8_t>& Pixels() const;
    /// Writable pixels, pending pictures not painted; call MarkChanged() when done so that the
    /// renderer re-uploads them. Write only your own atlas place: painters of other places may run
    /// beside you.
    std::vector<std::uint8_t>& MutablePixels();
    void MarkChanged() { ++version_; }

    /// Keeps `paint` to run before the pixels are next read, and marks the image changed.
    /// `paint` may run on any thread, beside the painters of other places; it writes only its own.
    void PaintLater(Painter paint);
    /// Starts painting the pending pictures on the picture workers without waiting for them (a
    /// window about to show them); a later read waits for them.
    void PaintSoon();
    /// Pictures kept by PaintLater() that have not been painted yet.
    std::size_t PendingPaints() const;
    /// Whether the pixels were ever touched (allocated); false for an image nothing has read.
    bool HasPixels() const { return allocated_.load(std::memory_order_acquire); }

    /// Straight-alpha colour of one pixel (0..1 per channel); (x, y) from the top-left corner.
    /// Paints pending pictures first.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& rgba);
    /// Composites `rgba` over the pixel ("source over", straight alpha).
    void BlendPixel(int x, int y, const glm::vec4& rgba);

private:
    glm::vec4 Read(int x, int y) const;
    /// Makes the transparent white pixels on first use.
    void EnsurePixels() const;
    /// Hands the pending painters to the picture workers; the caller holds paintMutex_.
    void SubmitPending() const;
    void PaintPending() const;

    UiTextureId id_;
    int width_;
    int height_;
    std::uint64_t version_ = 1;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::atomic<bool> allocated_{false};
    mutable std::mutex mutex_;       // guards pending_ and the allocation of pixels_
    mutable std::mutex paintMutex_;  // one reader paints; others wait for its pictures
    mutable std::vector<Painter> pending_;
};

}  // namespace engine::ui
