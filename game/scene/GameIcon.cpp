/*
 * Paints the icon from a list of layers, each a signed distance function with a colour. Draw sets
 * up the texture and leaves the painting to a callback, which asks IconLayers for shapes at the
 * texture's size, measures them row by row and blends them from back to front. WritePNG encodes
 * what Draw returns.
 */
#include "game/scene/GameIcon.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/SignedDistance.h"
#include "engine/ui/SpriteFactory.h"

namespace Velkor {

namespace {

using engine::ui::SpriteFactory;
using engine::ui::sdf::Box;
using engine::ui::sdf::Circle;
using engine::ui::sdf::Segment;

// The layers from back to front, in a picture 1 unit square (y up).
SpriteFactory::Layers IconLayers(float s) {
    const glm::vec4 sky(0.36f, 0.66f, 0.98f, 1.0f), orange(1.0f, 0.62f, 0.16f, 1.0f),
        edge(0.86f, 0.4f, 0.08f, 1.0f), skin(1.0f, 0.82f, 0.66f, 1.0f),
        helmet(0.95f, 0.33f, 0.33f, 1.0f), metal(0.2f, 0.24f, 0.34f, 1.0f), white(1.0f);
    SpriteFactory::Layers layers;
    // Scales the unit picture to pixels: with s 100, (0.5, 0.5) becomes (50, 50). Radii are
    // multiplied by s as well, so distances come out in pixels, which the edge smoothing in Draw
    // relies on.
    auto at = [s](float x, float y) { return glm::vec2(x * s, y * s); };
    layers.push_back(
        {[=](glm::vec2 p) { return Box(p, at(0.5f, 0.5f), at(0.46f, 0.46f), s * 0.2f); }, sky});
    layers.push_back({[=](glm::vec2 p) { return Circle(p, at(0.8f, 0.66f), s * 0.075f); },
                      glm::vec4(1.0f, 1.0f, 1.0f, 0.55f)});  // a cloud
    // The hull: a bowed row of balls.
    const glm::vec2 balls[] = {
        {0.22f, 0.42f}, {0.36f, 0.33f}, {0.5f, 0.3f}, {0.64f, 0.33f}, {0.78f, 0.42f}};
    // Each ball adds its dark disc and then a smaller orange one, shifted up and left, which
    // leaves a rim thicker at the lower right. Adding the pair together lets a ball's rim cover
    // the neighbour before it. The lambdas capture by value because they run after this function
    // has returned.
    for (const glm::vec2 b : balls) {
        layers.push_back({[=](glm::vec2 p) { return Circle(p, at(b.x, b.y), s * 0.085f); }, edge});
        layers.push_back(
            {[=](glm::vec2 p) { return Circle(p, at(b.x - 0.01f, b.y + 0.012f), s * 0.068f); },
             orange});
    }
    // The pilot on the middle ball, with the propeller's mast and blades over the helmet.
    layers.push_back(
        {[=](glm::vec2 p) { return Segment(p, at(0.5f, 0.62f), at(0.5f, 0.8f), s * 0.018f); },
         metal});
    layers.push_back(
        {[=](glm::vec2 p) { return Segment(p, at(0.33f, 0.81f), at(0.67f, 0.81f), s * 0.028f); },
         white});
    // Comes after the mast so that the helmet hides its foot: the mast starts at 0.62 and the
    // helmet reaches up to 0.625.
    layers.push_back({[=](glm::vec2 p) { return Circle(p, at(0.5f, 0.5f), s * 0.1f); }, skin});
    // The larger of two distances is the intersection of the shapes, here a disc and all that lies
    // above 0.53. With s 100, a point at height 60 gives -7 for the second, inside, and one at 50
    // gives 3, outside.
    layers.push_back({[=](glm::vec2 p) {
                          return std::max(Circle(p, at(0.5f, 0.52f), s * 0.105f),
                                          at(0, 0.53f).y - p.y);
                      },
                      helmet});
    layers.push_back(
        {[=](glm::vec2 p) { return Box(p, at(0.5f, 0.49f), at(0.07f, 0.018f), s * 0.015f); },
         metal});  // goggles
    return layers;
}

}  // namespace

std::shared_ptr<engine::Texture2D> GameIcon::Draw(int size) {
    // Zero and negative sizes give a single pixel.
    size = std::max(size, 1);
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    texture->PaintLater([](engine::Texture2D& icon) {
        const int side = icon.Width();
        const auto n = static_cast<std::size_t>(side);
        const auto layers = IconLayers(static_cast<float>(side));
        // Each layer's distances along a row, then the layers composited pixel by pixel.
        std::vector<float> distances(layers.size() * n);
        // The buffer holds one row for each layer, layer l starting at l * n, and is overwritten
        // on every pass.
        for (int y = 0; y < side; ++y) {
            for (std::size_t l = 0; l < layers.size(); ++l)
                layers[l].row({0.5f, static_cast<float>(y) + 0.5f}, side, &distances[l * n]);
            for (int x = 0; x < side; ++x) {
                glm::vec4 out(0.0f);  // premultiplied while compositing
                for (std::size_t l = 0; l < layers.size(); ++l) {
                    const glm::vec4& colour = layers[l].color;
                    const float d = distances[l * n + static_cast<std::size_t>(x)];
                    // Fades the edge over one pixel: a distance of -0.5 or less covers fully, 0
                    // covers half and 0.5 or more not at all.
                    const float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * colour.a;
                    out = glm::vec4(glm::vec3(colour) * cover, cover) + out * (1.0f - cover);
                }
                // SetPixel is given plain colour, so the alpha is divided out again: a red of 0.18
                // at alpha 0.5 goes back to 0.36. Untouched pixels have alpha 0 and must skip the
                // division.
                const glm::vec3 rgb = out.a > 0.0f ? glm::vec3(out) / out.a : glm::vec3(0.0f);
                icon.SetPixel(x, y, engine::Color(rgb.r, rgb.g, rgb.b, out.a));
            }
        }
    });
    return texture;
}

bool GameIcon::WritePNG(int size, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = Draw(size)->EncodeToPNG();
    // Checked before the file is opened, as opening truncates what is already there.
    if (png.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace Velkor
