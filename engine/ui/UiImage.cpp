/*
 * Holds an RGBA picture of four bytes per pixel whose buffer and content are made on demand.
 * PaintLater queues painters; PaintSoon hands them to PictureWorkers without waiting, while Pixels
 * and GetPixel also wait for them to finish. Painters draw with BlendPixel and SetPixel, which
 * leave the queue alone.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

#include "engine/ui/PictureWorkers.h"

namespace engine::ui {

namespace {
// Starts at 1 because id 0 means plain white.
std::atomic<UiTextureId> g_nextImageId{1};

// Rounds to the nearest step: 0.5 gives 127.5 and so 128, where a bare cast would give 127.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

UiImage::UiImage(int width, int height)
    : id_(g_nextImageId++), width_(std::max(width, 1)), height_(std::max(height, 1)) {
    assert(id_ < kExternalTextureBit && "UI image ids exhausted");
}

// The release store pairs with the acquire load, so a thread that sees the flag set also sees the
// filled buffer. The second check stops a thread that waited for the lock from filling it again.
void UiImage::EnsurePixels() const {
    if (allocated_.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (allocated_.load(std::memory_order_relaxed)) return;
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
        pixels_[i + 3] = 0;
    }
    allocated_.store(true, std::memory_order_release);
}

void UiImage::PaintLater(Painter paint) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(paint));
    }
    MarkChanged();
}

std::size_t UiImage::PendingPaints() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

// Callers hold paintMutex_ and have allocated the pixels. Swapping the queue out hands each
// painter over once and frees mutex_ before the submitting starts.
void UiImage::SubmitPending() const {
    std::vector<Painter> todo;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        todo.swap(pending_);
    }
    // Painters write only their own places, so they run side by side; this image outlives them.
    auto& self = const_cast<UiImage&>(*this);
    for (Painter& paint : todo) {
        PictureWorkers::Submit([&self, paint = std::move(paint)] { paint(self); });
    }
}

// Holding paintMutex_ throughout keeps a second reader from finding the queue empty while painters
// are still being submitted. A painter must not call this: it would block on the lock held by the
// reader waiting for it.
void UiImage::PaintPending() const {
    EnsurePixels();
    std::lock_guard<std::mutex> painting(paintMutex_);
    SubmitPending();
    PictureWorkers::WaitAll();  // also those PaintSoon() started; cheap when none are left
}

void UiImage::PaintSoon() {
    EnsurePixels();
    std::lock_guard<std::mutex> painting(paintMutex_);
    SubmitPending();
}

const std::vector<std::uint8_t>& UiImage::Pixels() const {
    PaintPending();
    return pixels_;
}

std::vector<std::uint8_t>& UiImage::MutablePixels() {
    EnsurePixels();
    return pixels_;
}

glm::vec4 UiImage::GetPixel(int x, int y) const {
    PaintPending();
    return Read(x, y);
}

glm::vec4 UiImage::Read(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void UiImage::SetPixel(int x, int y, const glm::vec4& rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    EnsurePixels();
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = ToByte(rgba.r);
    pixels_[i + 1] = ToByte(rgba.g);
    pixels_[i + 2] = ToByte(rgba.b);
    pixels_[i + 3] = ToByte(rgba.a);
}

// Colours are weighted by alpha, then divided by the result's: red at 0.5 over blue at 0.5 gives
// alpha 0.75 and about (0.67, 0, 0.33).
void UiImage::BlendPixel(int x, int y, const glm::vec4& src) {
    if (src.a <= 0.0f) return;
    EnsurePixels();
    const glm::vec4 dst = Read(x, y);  // a painter's own pixel: nothing to paint first
    const float outA = src.a + dst.a * (1.0f - src.a);
    if (dst.a <= 0.0f) {
        SetPixel(x, y, src);
        return;
    }
    const glm::vec3 rgb = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / outA;
    SetPixel(x, y, glm::vec4(rgb, outA));
}

}  // namespace engine::ui
