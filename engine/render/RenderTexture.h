#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// A colour and depth target on the GPU that a camera can draw into. The GPU side is made by the
/// renderer on first use; without a renderer it is a size and nothing more.
class RenderTexture {
public:
    RenderTexture(int width, int height);
    // One GPU target per object: share it through std::shared_ptr rather than copying.
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    std::uint64_t Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// The target that Texture2D::ReadPixels reads from (null: the screen).
    static std::shared_ptr<RenderTexture> Active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

private:
    std::uint64_t id_;
    int width_;
    int height_;
};

}  // namespace engine
