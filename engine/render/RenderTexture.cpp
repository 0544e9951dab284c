/*
 * Gives each render target an id from one atomic counter and a size of at least 1 x 1, and keeps
 * the active target in a single slot shared by the whole program.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>
#include <type_traits>

namespace engine {

// It owns SDL or GL objects: exactly one owner, never copied.
static_assert(!std::is_copy_constructible_v<RenderTexture> &&
              !std::is_copy_assignable_v<RenderTexture>);

namespace {
std::atomic<std::uint64_t> g_nextTargetId{1};
// The slot shares ownership, so the active target stays alive until another one, or null, takes
// its place.
std::shared_ptr<RenderTexture>& ActiveSlot() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : id_(g_nextTargetId.fetch_add(1)), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

std::shared_ptr<RenderTexture> RenderTexture::Active() { return ActiveSlot(); }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
    ActiveSlot() = std::move(target);
}

}  // namespace engine
