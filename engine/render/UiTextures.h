#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/UiImage.h"

namespace engine {

class RenderTexture;
class Texture2D;

namespace ui {
class RawImage;
}

/// Names the renderer's textures to the UI: a render target or a Texture2D (a snapshot read back
/// from one) becomes an external UI texture id that a RawImage can show. Ids keep the low 30 bits
/// of the texture's own id; main thread only.
class UiTextures {
public:
    /// What an external id stands for: a render target (by RenderTexture::Id()) or a Texture2D.
    struct Resolved {
        std::uint64_t renderTextureId = 0;   // 0: not a render target
        std::shared_ptr<Texture2D> texture;  // null: not a (live) Texture2D
    };

    /// The id of a render target's colour; the target must be drawn into before it shows.
    static ui::UiTextureId For(const RenderTexture& target);
    /// The id of a texture; the UI holds no reference to it, so it shows only while it lives.
    static ui::UiTextureId For(const std::shared_ptr<Texture2D>& texture);
    /// Makes `image` show the whole of `target` (or of `texture`) at its size.
    static void Show(ui::RawImage& image, const RenderTexture& target);
    static void Show(ui::RawImage& image, const std::shared_ptr<Texture2D>& texture);
    /// The texture behind an external id (empty when it is unknown or gone).
    static Resolved Resolve(ui::UiTextureId id);
};

}  // namespace engine
