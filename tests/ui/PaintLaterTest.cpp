#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/SignedDistance.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiImage.h"

using namespace engine::ui;

// A picture waits unpainted, without even its pixels, until something reads the page; then
// each painter runs once.
TEST(PaintLater, PicturesArePaintedOnceWhenTheirImageIsFirstRead) {
    UiImage image(16, 16);
    int runs = 0;
    image.PaintLater([&runs](UiImage& page) {
        ++runs;
        page.SetPixel(3, 4, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    });
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(image.HasPixels());
    EXPECT_EQ(image.PendingPaints(), 1u);
    EXPECT_EQ(image.GetPixel(3, 4), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(image.GetPixel(0, 0), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)) << "transparent white";
    (void)image.Pixels();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(image.PendingPaints(), 0u);
}

namespace {

// The painting the row painter must match byte for byte: every pixel of every layer through
// UiImage::BlendPixel, the shape asked at every pixel whatever its reach.
std::vector<glm::vec4> Reference(int w, int h, const SpriteFactory::Layers& layers) {
    UiImage image(w, h);
    std::vector<float> d(1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (const PictureLayer& layer : layers) {
                layer.row({static_cast<float>(x) + 0.5f, static_cast<float>(h - 1 - y) + 0.5f}, 1,
                          d.data());
                const float coverage = std::clamp(0.5f - d[0], 0.0f, 1.0f);
                if (coverage > 0.0f)
                    image.BlendPixel(x, y,
                                     glm::vec4(glm::vec3(layer.color), layer.color.a * coverage));
            }
    std::vector<glm::vec4> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(image.GetPixel(x, y));
    return out;
}

}  // namespace

// Regression guard for the fast path: rows over each shape's reach, blending inlined, must give
// exactly the bytes of the pixel-by-pixel painting, for soft and hard edges, translucent layers
// over one another, reaches that end inside the picture and pictures drawn in bands.
TEST(PaintLater, RowPaintingMatchesPixelByPixelBlending) {
    using engine::ui::sdf::Box;
    using engine::ui::sdf::Circle;
    struct Case {
        int width, height;
        SpriteFactory::Layers layers;
    };
    const glm::vec2 c(20.0f, 14.0f);
    const std::vector<Case> cases = {
        {40,
         28,
         {{[c](glm::vec2 p) { return Circle(p, c, 11.3f); }, glm::vec4(0.9f, 0.2f, 0.1f, 1.0f),
           PictureLayer::Around(c, glm::vec2(11.3f))},
          {[c](glm::vec2 p) {
               return Box(p, c, {6.0f, 3.2f}, 1.5f);
           },
           glm::vec4(0.1f, 0.5f, 0.9f, 0.55f)},
          {[](glm::vec2 p) { return (p.x - 30.0f) / 4.0f; }, glm::vec4(1.0f, 1.0f, 0.0f, 0.3f)}}},
        // Tall enough to be painted in several bands.
        {120,
         300,
         {{[](glm::vec2 p) {
               return Circle(p, {60.0f, 150.0f}, 57.7f);
           },
           glm::vec4(0.3f, 0.8f, 0.4f, 0.8f),
           PictureLayer::Around({60.0f, 150.0f}, glm::vec2(57.7f))},
          {[](glm::vec2 p) {
               return std::abs(Circle(p, {60.0f, 150.0f}, 30.0f)) - 2.5f;
           },
           glm::vec4(1.0f, 1.0f, 1.0f, 0.9f)}}},
    };
    for (const Case& k : cases) {
        const SpriteRef sprite = SpriteFactory::Draw("exact", k.width, k.height, k.layers);
        const std::vector<glm::vec4> expected = Reference(k.width, k.height, k.layers);
        int differing = 0;
        for (int y = 0; y < k.height; ++y)
            for (int x = 0; x < k.width; ++x)
                differing += sprite->texture->GetPixel(sprite->rect.x + x, sprite->rect.y + y) !=
                             expected[static_cast<size_t>(y * k.width + x)];
        EXPECT_EQ(differing, 0) << k.width << "x" << k.height;
    }
}
