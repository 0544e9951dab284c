#include "game/scene/TutorialPictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ui/SignedDistance.h"
#include "engine/ui/SpriteFactory.h"

namespace Velkor::Screens::TutorialPictures {

namespace {

using engine::ui::SpriteFactory;
using engine::ui::SpriteRef;
using engine::ui::sdf::Box;
using engine::ui::sdf::Circle;
using engine::ui::sdf::Segment;
using Layers = SpriteFactory::Layers;

const glm::vec4 kWhite(1.0f);
const glm::vec4 kOutline(0.13f, 0.15f, 0.3f, 1.0f);
const glm::vec4 kSkinShade(0.86f, 0.89f, 0.96f, 1.0f);
const glm::vec4 kCuff(0.24f, 0.6f, 1.0f, 1.0f);
const glm::vec4 kShadow(0.05f, 0.08f, 0.2f, 0.3f);
const glm::vec4 kRipple(0.24f, 0.6f, 1.0f, 1.0f);

float Union(float a, float b) { return std::min(a, b); }

// A triangle through three points (a convex polygon), for the bubble's tail.
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const glm::vec2 v[3] = {a, b, c};
    float d = -1e9f;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 e = v[(i + 1) % 3] - v[i];
        const glm::vec2 n =
            glm::normalize(glm::vec2(-e.y, e.x));  // outward: the points go clockwise
        d = std::max(d, glm::dot(p - v[i], n));
    }
    return d;
}

// The hand in a picture `s` pixels square: the index finger up to the tip, three folded fingers,
// the thumb across the palm and a cuff.
float HandShape(glm::vec2 p, float s) {
    const glm::vec2 tip = kFingertip * s;
    const float finger = Segment(p, {tip.x, s * 0.5f}, {tip.x, tip.y - s * 0.07f}, s * 0.07f);
    const float palm = Box(p, {s * 0.5f, s * 0.38f}, {s * 0.21f, s * 0.17f}, s * 0.1f);
    float folded = 1e9f;
    for (int i = 0; i < 3; ++i) {
        const float x = s * (0.49f + 0.12f * static_cast<float>(i));
        folded = Union(folded, Segment(p, {x, s * 0.44f}, {x, s * 0.52f}, s * 0.062f));
    }
    const float thumb = Segment(p, {s * 0.22f, s * 0.46f}, {s * 0.36f, s * 0.36f}, s * 0.06f);
    return Union(Union(finger, palm), Union(folded, thumb));
}

float Cuff(glm::vec2 p, float s) {
    return Box(p, {s * 0.5f, s * 0.14f}, {s * 0.19f, s * 0.07f}, s * 0.03f);
}

SpriteRef DrawHand(int size, bool pressed) {
    const float s = static_cast<float>(size);
    const float edge = s * 0.03f;
    Layers layers;
    if (pressed) {
        // The ripple of the tap, behind the hand.
        const glm::vec2 tip = kFingertip * s;
        layers.push_back(
            {[=](glm::vec2 p) { return std::abs(Circle(p, tip, s * 0.14f)) - s * 0.018f; },
             kRipple});
        layers.push_back(
            {[=](glm::vec2 p) { return std::abs(Circle(p, tip, s * 0.2f)) - s * 0.01f; },
             glm::vec4(glm::vec3(kRipple), 0.5f)});
    }
    layers.push_back(
        {[=](glm::vec2 p) { return Union(HandShape(p, s), Cuff(p, s)) - edge; }, kOutline});
    layers.push_back({[=](glm::vec2 p) { return HandShape(p, s); }, kWhite});
    // A little shade on the folded fingers' lower side gives the hand some depth.
    layers.push_back(
        {[=](glm::vec2 p) { return std::max(HandShape(p, s), p.y - s * 0.3f); }, kSkinShade});
    layers.push_back({[=](glm::vec2 p) { return Cuff(p, s); }, kCuff});
    return SpriteFactory::Draw(pressed ? "hand-pressed" : "hand", size, size, layers);
}

}  // namespace

SpriteRef Hand(int size, bool pressed) {
    static std::map<std::pair<int, bool>, SpriteRef> cache;
    SpriteRef& slot = cache[{size, pressed}];
    if (!slot) slot = DrawHand(size, pressed);
    return slot;
}

BubbleParts PartsOf(int width, int height) {
    const float h = static_cast<float>(height);
    BubbleParts parts;
    parts.tailHeight = h * 0.2f;
    const float body = h - parts.tailHeight;
    parts.badgeRadius = body * 0.36f;
    parts.badgeCentre = {body * 0.52f, parts.tailHeight + body * 0.52f};
    parts.textLeft = parts.badgeCentre.x + parts.badgeRadius + body * 0.12f;
    (void)width;
    return parts;
}

namespace {

SpriteRef DrawBubble(int width, int height, glm::vec4 accent) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const BubbleParts parts = PartsOf(width, height);
    const float drop = h * 0.05f;  // the shadow lies this far below
    const float top = h - 2.0f;
    const float radius = (top - parts.tailHeight - drop) * 0.5f;
    const glm::vec2 centre(w * 0.5f, (top + parts.tailHeight) * 0.5f);
    const glm::vec2 half(w * 0.5f - 3.0f, (top - parts.tailHeight - drop) * 0.5f);
    auto body = [=](glm::vec2 p) {
        const float box = Box(p, centre, half, radius);
        const float tail =
            Triangle(p, {w * 0.46f, centre.y}, {w * 0.54f, centre.y}, {w * 0.5f, 2.0f + drop});
        return Union(box, tail);
    };
    const float rim = std::max(3.0f, h * 0.04f);
    const Layers layers{
        // Soft: the distance is spread so the shadow fades over a few pixels.
        {[=](glm::vec2 p) { return body(p + glm::vec2(0.0f, drop)) / 4.0f; }, kShadow},
        {[=](glm::vec2 p) { return body(p); }, accent},
        {[=](glm::vec2 p) { return body(p) + rim; }, kWhite},
        {[=](glm::vec2 p) { return Circle(p, parts.badgeCentre, parts.badgeRadius); }, accent}};
    return SpriteFactory::Draw("hint-bubble", width, height, layers);
}

}  // namespace

// Asked for at every level's build: drawn once per size and colour, so that a reload neither
// draws it again nor takes more of the atlas.
SpriteRef Bubble(int width, int height, glm::vec4 accent) {
    static std::map<std::tuple<int, int, float, float, float, float>, SpriteRef> cache;
    SpriteRef& slot = cache[{width, height, accent.r, accent.g, accent.b, accent.a}];
    if (!slot) slot = DrawBubble(width, height, accent);
    return slot;
}

}  // namespace Velkor::Screens::TutorialPictures
