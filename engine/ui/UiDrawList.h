#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiImage.h"

namespace engine::ui {

// How the renderer draws the UI (the contract between engine/ui and the GL backend):
// whoever owns the window keeps UiSystem::SetScreenSize at the drawable size in pixels. After the
// 3D scene, each frame, the renderer takes UiSystem::DrawList() (laid out at UiSystem's EndFrame,
// Order -100, so a renderer module with a higher Order sees this frame's list) and draws its
// quads in order, back to front, with depth test and face culling off and
// "source alpha, one minus source alpha" blending. Positions are screen pixels with the origin at
// the bottom-left corner (x right, y up; NDC = 2 * p / screenSize - 1). Each quad is two
// triangles, corners (0, 1, 2) and (0, 2, 3); its corners may be any convex quadrilateral (a
// repeated corner makes a triangle). The fragment colour is texel * quad colour, both straight
// alpha (transparent texels are white, so filtering leaves no dark fringes). `texture` 0 samples
// plain white; an id with kExternalTextureBit is a renderer-owned texture (its low bits are the
// handle the renderer gave to ExternalTexture, e.g. a render target shown by a RawImage); any other
// id is the UiImage of the same Id() found in `images`, uploaded as stored (row 0 at v = 0) with
// linear filtering and clamped edges, and uploaded again whenever its Version() differs from the
// uploaded one. A quad with clip >= 0 is drawn with the scissor rectangle clipRects[clip] (pixels,
// origin bottom-left). Consecutive quads with equal texture and clip may be batched into one draw
// call. The list and the images it holds stay valid until the UI rebuilds it at the next frame's
// end.

struct UiVertex {
    glm::vec2 position;  // screen pixels, origin bottom-left
    glm::vec2 uv;
};

struct UiQuad {
    std::array<UiVertex, 4> corners;  // bottom-left, top-left, top-right, bottom-right for boxes
    glm::vec4 color{1.0f};            // straight alpha
    UiTextureId texture = kWhiteTexture;
    std::int32_t clip = -1;  // index into UiDrawList::clipRects, -1 unclipped
};

/// A screen-space rectangle in pixels (origin bottom-left).
struct UiScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
};

/// One frame's UI: quads in drawing order plus the images they sample.
struct UiDrawList {
    std::vector<UiQuad> quads;
    std::vector<UiScreenRect> clipRects;
    std::vector<std::shared_ptr<const UiImage>> images;  // each image used by a quad, once
    int screenWidth = 0;
    int screenHeight = 0;

    void Clear();
    /// The image with that id, or null (white and external ids have none).
    const UiImage* FindImage(UiTextureId id) const;
    /// Keeps `image` alive for this list and returns its id (null: white).
    UiTextureId Use(const std::shared_ptr<UiImage>& image);
    /// Appends an axis-aligned box with uv corners (uvMin at bottom-left, uvMax at top-right).
    void AddBox(glm::vec2 min, glm::vec2 max, glm::vec2 uvBottomLeft, glm::vec2 uvTopRight,
                const glm::vec4& color, UiTextureId texture, std::int32_t clip);
};

}  // namespace engine::ui
