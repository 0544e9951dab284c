/*
 * Packs a renderer texture's own id into an external UI id and unpacks it again. For builds the
 * id, Show hands it to a RawImage with the texture's size, and Resolve splits it back. Texture2D
 * handles also go through the shared map in Named, which holds weak references, so showing a
 * texture does not keep it alive; render targets need no entry, since their id travels in the
 * handle.
 */
#include "engine/render/UiTextures.h"

#include <unordered_map>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

namespace engine {

namespace {

// Below the external bit: one bit tells textures from render targets, 30 bits carry the id.
constexpr std::uint32_t kTextureBit = 0x40000000u;
constexpr std::uint32_t kIdMask = 0x3fffffffu;

// Textures named to the UI, by handle; an expired entry is dropped when the next is added.
std::unordered_map<std::uint32_t, std::weak_ptr<Texture2D>>& Named() {
    static std::unordered_map<std::uint32_t, std::weak_ptr<Texture2D>> named;
    return named;
}

}  // namespace

ui::UiTextureId UiTextures::For(const RenderTexture& target) {
    return ui::ExternalTexture(static_cast<std::uint32_t>(target.Id()) & kIdMask);
}

ui::UiTextureId UiTextures::For(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return ui::kWhiteTexture;
    // Texture id 5 becomes handle 0x40000005, while render target 5 stays 5, so equal ids of the
    // two kinds cannot collide.
    const std::uint32_t handle =
        kTextureBit | (static_cast<std::uint32_t>(texture->Id()) & kIdMask);
    auto& named = Named();
    std::erase_if(named, [](const auto& entry) { return entry.second.expired(); });
    named[handle] = texture;
    return ui::ExternalTexture(handle);
}

void UiTextures::Show(ui::RawImage& image, const RenderTexture& target) {
    image.SetExternalTexture(For(target), target.Width(), target.Height());
}

void UiTextures::Show(ui::RawImage& image, const std::shared_ptr<Texture2D>& texture) {
    if (!texture) {
        image.SetExternalTexture(ui::kWhiteTexture, 0, 0);
        return;
    }
    image.SetExternalTexture(For(texture), texture->Width(), texture->Height());
}

UiTextures::Resolved UiTextures::Resolve(ui::UiTextureId id) {
    Resolved r;
    if (!ui::IsExternalTexture(id)) return r;
    const std::uint32_t handle = id & ~ui::kExternalTextureBit;
    if ((handle & kTextureBit) == 0) {
        r.renderTextureId = handle & kIdMask;
        return r;
    }
    auto it = Named().find(handle);
    // A destroyed texture locks to null, the same result as an unknown handle.
    if (it != Named().end()) r.texture = it->second.lock();
    return r;
}

}  // namespace engine
