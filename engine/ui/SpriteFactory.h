#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/PictureLayer.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

/// Sprites drawn in code, with anti-aliased edges, into the shared UI atlas, so the game needs no
/// image files. Shapes are white (tint them with the image colour) unless stated; each distinct
/// request is drawn once and shared afterwards. A sprite gets its size and atlas place at once;
/// its pixels are painted when its page is first read (UiImage::PaintLater), row by row over the
/// pixels each shape can reach.
class SpriteFactory {
public:
    /// Signed distance (pixels, negative inside) of a shape at a point of a picture whose origin
    /// is its bottom-left corner.
    using Shape = std::function<float(glm::vec2)>;
    /// The shapes of a picture with their colours, each drawn over the previous.
    using Layer = PictureLayer;
    using Layers = std::vector<PictureLayer>;

    enum class Icon { Coin, Key, Lock, Cart, Play, Gear };

    /// A small white square: a plain box, or the fill of a slider.
    static SpriteRef White();
    /// A rounded rectangle to stretch with Image::Type::Sliced; corners keep `radius` pixels. With
    /// an outline > 0 only a frame of that thickness is drawn.
    static SpriteRef RoundedRect(int radius, int outline = 0);
    static SpriteRef Circle(int diameter);
    static SpriteRef Ring(int diameter, int thickness);
    /// A simple icon `size` pixels square (the coin in gold, the rest white).
    static SpriteRef MakeIcon(Icon icon, int size);

    /// A sprite covering a whole image (a picture filled pixel by pixel, a read-back snapshot).
    static SpriteRef FromImage(std::shared_ptr<UiImage> image, float pixelsPerUnit = 100.0f);

    /// A new atlas sprite of width x height with shapes painted each over the previous (when the
    /// page is first read).
    static SpriteRef Draw(const char* name, int width, int height, const Layers& layers,
                          glm::vec4 border = glm::vec4(0.0f));
};

}  // namespace engine::ui
