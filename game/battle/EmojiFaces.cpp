/*
 * Builds faces from point tests: a Feature tells whether a point of the unit square is painted,
 * and a Layer pairs it with a colour. Losing and Winning list the layers of their faces, With
 * joins shared parts to the rest, and Paint lays them over the rim and skin discs. The last layer
 * that covers a pixel gives its colour, so list order matters. In this square y grows upwards: the
 * eyes are at 0.60, the mouths below them.
 */
#include "game/battle/EmojiFaces.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

namespace Velkor {

namespace {

using engine::Color;
using Texture = std::shared_ptr<engine::Texture2D>;
// A face's features in the unit square (centre 0.5, 0.5): whether a point is painted, and how.
using Feature = std::function<bool(glm::vec2)>;
struct Layer {
    Feature inside;
    Color color;
};

const Color kSkin{1.0f, 0.80f, 0.20f, 1.0f};
const Color kRim{0.75f, 0.45f, 0.05f, 1.0f};
const Color kInk{0.25f, 0.15f, 0.10f, 1.0f};
const Color kTear{0.35f, 0.65f, 1.0f, 1.0f};
const Color kTongue{0.95f, 0.35f, 0.40f, 1.0f};

Feature Disc(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::distance(p, centre) <= radius; };
}
// A stroke of the circle round `centre`, below it (a smile) or above it (a frown).
Feature Arc(glm::vec2 centre, float radius, float width, bool below) {
    // `width` reaches to both sides of the radius, so the stroke is twice as thick: radius 0.22
    // and width 0.03 paint distances from 0.19 to 0.25.
    return [=](glm::vec2 p) {
        if (below ? p.y > centre.y : p.y < centre.y) return false;
        return std::abs(glm::distance(p, centre) - radius) <= width;
    };
}
Feature Segment(glm::vec2 a, glm::vec2 b, float width) {
    return [=](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        // The projection of p on the line, as a fraction of its length; clamping it to the ends
        // rounds them off. The ends must differ, since their squared distance is the divisor.
        const float h = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::distance(p, a + h * ab) <= width;
    };
}
Feature Box(glm::vec2 low, glm::vec2 high) {
    return [=](glm::vec2 p) {
        return glm::all(glm::greaterThanEqual(p, low)) && glm::all(glm::lessThanEqual(p, high));
    };
}
// `r` is measured along each axis, so an arm is longer than it: 0.05 reaches about 0.071 from the
// centre.
Feature Cross(glm::vec2 c, float r, float width) {
    const Feature a = Segment(c - glm::vec2(r), c + glm::vec2(r), width);
    const Feature b = Segment(c + glm::vec2(-r, r), c + glm::vec2(r, -r), width);
    return [=](glm::vec2 p) { return a(p) || b(p); };
}

const glm::vec2 kLeftEye{0.36f, 0.60f};
const glm::vec2 kRightEye{0.64f, 0.60f};

Texture Paint(int size, std::vector<Layer> features) {
    // The skin disc covers the rim's but for a ring 0.04 wide; the features follow, or the skin
    // would hide them.
    std::vector<Layer> layers = {{Disc({0.5f, 0.5f}, 0.48f), kRim},
                                 {Disc({0.5f, 0.5f}, 0.44f), kSkin}};
    layers.insert(layers.end(), features.begin(), features.end());
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    // Painted when first shown: a run without a renderer never needs the faces.
    texture->PaintLater([layers = std::move(layers)](engine::Texture2D& face) {
        // The painter owns its layers, so it can run long after Paint has returned.
        const int side = face.Width();
        const float s = static_cast<float>(side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Sampling at pixel centres keeps the face symmetrical: with 4 pixels a side, the
                // first lies at 0.125 and the last at 0.875.
                const glm::vec2 p((static_cast<float>(x) + 0.5f) / s,
                                  (static_cast<float>(y) + 0.5f) / s);
                Color c(0.0f, 0.0f, 0.0f, 0.0f);
                // No early exit: later layers must be able to paint over earlier ones.
                for (const Layer& layer : layers)
                    if (layer.inside(p)) c = layer.color;
                face.SetPixel(x, y, c);
            }
    });
    return texture;
}

std::vector<Layer> RoundEyes() {
    return {{Disc(kLeftEye, 0.05f), kInk}, {Disc(kRightEye, 0.05f), kInk}};
}

std::vector<Layer> With(std::vector<Layer> a, const std::vector<Layer>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

std::vector<Texture> EmojiFaces::Losing(int size) {
    // The circle's centre lies below the mouth, so its upper half curves down at the ends and
    // peaks at y 0.40.
    const Layer frown{Arc({0.5f, 0.22f}, 0.18f, 0.025f, false), kInk};
    return {
        Paint(size, With(RoundEyes(), {frown})),
        Paint(size, With(RoundEyes(), {frown,
                                       {Disc({0.34f, 0.44f}, 0.05f), kTear},
                                       {Segment({0.34f, 0.44f}, {0.34f, 0.54f}, 0.03f), kTear}})),
        Paint(size, {{Cross(kLeftEye, 0.05f, 0.02f), kInk},
                     {Cross(kRightEye, 0.05f, 0.02f), kInk},
                     {Disc({0.5f, 0.30f}, 0.08f), kInk},
                     {Disc({0.5f, 0.30f}, 0.05f), kTongue}}),
    };
}

std::vector<Texture> EmojiFaces::Winning(int size) {
    const Layer smile{Arc({0.5f, 0.45f}, 0.22f, 0.03f, true), kInk};
    // The tongue comes after the smile to cover part of its stroke; the dark glasses are a bar
    // across two discs larger than the eyes.
    return {
        Paint(size, With(RoundEyes(), {smile, {Disc({0.5f, 0.27f}, 0.05f), kTongue}})),
        Paint(size, {{Disc(kLeftEye, 0.05f), kInk},
                     {Segment(kRightEye - glm::vec2(0.06f, 0.0f),
                              kRightEye + glm::vec2(0.06f, 0.0f), 0.02f),
                      kInk},
                     smile}),
        Paint(size, {{Box({0.22f, 0.55f}, {0.78f, 0.62f}), kInk},
                     {Disc(kLeftEye - glm::vec2(0.0f, 0.01f), 0.09f), kInk},
                     {Disc(kRightEye - glm::vec2(0.0f, 0.01f), 0.09f), kInk},
                     smile}),
    };
}

}  // namespace Velkor
