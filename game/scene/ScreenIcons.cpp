/*
 * Draws the screens' icons in code from signed distance functions, where a negative value means
 * inside the shape. An icon function lists layers, each a shape with a colour, painted from the
 * bottom up; its lengths are mostly fractions of the size s, with y pointing up. Cached draws the
 * layers on the first request for a key and size and returns the same sprite afterwards. HalfDisc,
 * Gradient and EnemyPortrait keep caches of their own, the last two filling pixels one by one with
 * row 0 at the top. The caches are never emptied.
 */
#include "game/scene/ScreenIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/SignedDistance.h"
#include "engine/ui/SpriteFactory.h"

namespace Velkor::Screens::Icons {

namespace {

using engine::ui::SpriteFactory;
using engine::ui::SpriteRef;
using Layers = SpriteFactory::Layers;
constexpr float kPi = 3.14159265358979f;
const glm::vec4 kWhite(1.0f);

using engine::ui::sdf::Box;
using engine::ui::sdf::Circle;
using engine::ui::sdf::Segment;
// Any simple polygon: distance to the nearest edge, negative inside (even-odd rule).
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    // Keeps the squared distance and takes one root at the end. The list must hold at least one
    // point, as v[0] is read at once.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j trails i by one and starts at the last point, so the first edge closes the outline.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        // The nearest point of the edge: the projection is clamped to 0..1 so that it cannot run
        // past either end. Neighbouring points must differ, or dot(e, e) is zero.
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // A ray from p to the right flips the sign at each edge it crosses. For the unit square
        // and p (0.5, 0.5) only the edge at x = 1 counts: one flip, so the result is -0.5. Using
        // >= at one end and < at the other keeps a corner at p's height from being counted by both
        // edges that pass through it.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
float Union(float a, float b) { return std::min(a, b); }
// Inside a and outside b: with a = -2 and b = -1 the result is 1, cut away.
float Subtract(float a, float b) { return std::max(a, -b); }
glm::vec2 Polar(glm::vec2 c, float r, float angle) {
    return c + r * glm::vec2(std::cos(angle), std::sin(angle));
}

// Runs layers only when the slot is empty, so whatever changes the drawing has to be in the key; a
// colour goes in through Key. The size is appended here, as in check/64.
SpriteRef Cached(const std::string& key, int size, const std::function<Layers(float)>& layers) {
    static std::map<std::string, SpriteRef> cache;
    auto& slot = cache[key + "/" + std::to_string(size)];
    if (!slot)
        slot = SpriteFactory::Draw(key.c_str(), size, size, layers(static_cast<float>(size)));
    return slot;
}
// Six decimals per channel: red 1, green 0.5, blue 0 after star gives
// star1.0000000.5000000.000000.
std::string Key(const char* name, glm::vec4 c) {
    return std::string(name) + std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b);
}
// Scales the colour but not the alpha; factors below 1 darken, for the rims.
glm::vec4 Shade(glm::vec4 c, float f) { return {glm::vec3(c) * f, c.a}; }

}  // namespace

SpriteRef Star(int size, glm::vec4 color) {
    return Cached(Key("star", color), size, [color](float s) {
        std::vector<glm::vec2> pts;
        const glm::vec2 c(s * 0.5f, s * 0.47f);
        // Ten corners 36 degrees apart, starting straight up, with radius 0.48 s for the tips and
        // 0.22 s for the notches between them.
        for (int i = 0; i < 10; ++i) {
            const float r = (i % 2 == 0) ? s * 0.48f : s * 0.22f;
            pts.push_back(Polar(c, r, kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f));
        }
        // The face: the same star at 70 percent, raised by 2 percent of the size, so more of the
        // dark layer shows below it.
        std::vector<glm::vec2> inner;
        for (const glm::vec2& p : pts)
            inner.push_back(c + (p - c) * 0.7f + glm::vec2(0, s * 0.02f));
        // The points are captured by value because the shapes run after this lambda has returned.
        // Subtracting 1.5 grows the dark star by that many pixels at every size and rounds its
        // tips.
        return Layers{{[pts](glm::vec2 p) { return Polygon(p, pts) - 1.5f; }, Shade(color, 0.78f)},
                      {[inner](glm::vec2 p) { return Polygon(p, inner); }, color}};
    });
}

SpriteRef Cross(int size) {
    return Cached("cross", size, [](float s) {
        const float a = s * 0.22f, b = s * 0.78f, w = s * 0.09f;
        return Layers{
            {[=](glm::vec2 p) {
                 return Union(Segment(p, {a, a}, {b, b}, w), Segment(p, {a, b}, {b, a}, w));
             },
             kWhite}};
    });
}

SpriteRef Needle(int size) {
    return Cached("needle", size, [](float s) {
        return Layers{{[=](glm::vec2 p) {
                           // A triangle pointing down; subtracting 0.03 s grows it and rounds the
                           // corners. At size 100 the tip drops from y 10 to about 7.
                           return Polygon(p, {{s * 0.5f, s * 0.1f},
                                              {s * 0.92f, s * 0.86f},
                                              {s * 0.08f, s * 0.86f}}) -
                                  s * 0.03f;
                       },
                       kWhite}};
    });
}

SpriteRef Check(int size) {
    return Cached("check", size, [](float s) {
        const float w = s * 0.1f;
        const glm::vec2 a(s * 0.18f, s * 0.52f), b(s * 0.42f, s * 0.26f), c(s * 0.84f, s * 0.76f);
        return Layers{
            {[=](glm::vec2 p) { return Union(Segment(p, a, b, w), Segment(p, b, c, w)); }, kWhite}};
    });
}

SpriteRef Restart(int size) {
    return Cached("restart", size, [](float s) {
        const glm::vec2 c(s * 0.5f);
        const float r = s * 0.3f, w = s * 0.075f;
        return Layers{{[=](glm::vec2 p) {
                           const glm::vec2 d = p - c;
                           const float angle = std::atan2(d.y, d.x);  // gap in the upper right
                           // A band around the circle: at size 100 it runs from radius 22.5 to
                           // 37.5.
                           float ring = std::abs(glm::length(d) - r) - w;
                           // Raising the distance to at least 1 puts this sector outside the
                           // shape, from about 9 to 63 degrees. The arrowhead below sits at the
                           // 1.1 end, so the two values must change together.
                           if (angle > 0.15f && angle < 1.1f) ring = std::max(ring, 1.0f);
                           const glm::vec2 tip = Polar(c, r, 1.1f);
                           const float head = Polygon(p, {tip + glm::vec2(-s * 0.2f, s * 0.02f),
                                                          tip + glm::vec2(s * 0.05f, s * 0.2f),
                                                          tip + glm::vec2(s * 0.1f, -s * 0.1f)});
                           return Union(ring, head);
                       },
                       kWhite}};
    });
}

SpriteRef Video(int size) {
    return Cached("video", size, [](float s) {
        return Layers{
            {[=](glm::vec2 p) {
                 const float body = Box(p, {s * 0.4f, s * 0.5f}, {s * 0.3f, s * 0.22f}, s * 0.07f);
                 // The lens starts at 0.66 s, inside the body's right edge at 0.7 s, so the two
                 // join.
                 const float lens = Polygon(
                     p, {{s * 0.66f, s * 0.5f}, {s * 0.94f, s * 0.3f}, {s * 0.94f, s * 0.7f}});
                 return Union(body, lens);
             },
             kWhite}};
    });
}

SpriteRef Hand(int size) {
    return Cached("hand", size, [](float s) {
        // One outline for two layers: grown by 0.035 s it makes the dark border, as it stands the
        // white hand on top.
        auto shape = [s](glm::vec2 p) {
            const float finger =
                Segment(p, {s * 0.42f, s * 0.5f}, {s * 0.42f, s * 0.88f}, s * 0.08f);
            const float palm = Box(p, {s * 0.52f, s * 0.34f}, {s * 0.2f, s * 0.2f}, s * 0.12f);
            const float knuckles =
                Segment(p, {s * 0.52f, s * 0.5f}, {s * 0.7f, s * 0.5f}, s * 0.075f);
            return Union(Union(finger, palm), knuckles);
        };
        return Layers{{[shape, s](glm::vec2 p) { return shape(p) - s * 0.035f; },
                       glm::vec4(0.1f, 0.12f, 0.25f, 1.0f)},
                      {SpriteFactory::Shape(shape), kWhite}};
    });
}

SpriteRef Crosshair(int size) {
    return Cached("crosshair", size, [](float s) {
        const glm::vec2 c(s * 0.5f);
        const float w = s * 0.035f;
        return Layers{{[=](glm::vec2 p) {
                           // Ring, four ticks and centre dot gather in one distance, so they paint
                           // as one white shape where they cross. The ticks end 0.24 s from the
                           // centre, which leaves space around the dot.
                           float d = std::abs(Circle(p, c, s * 0.32f)) - w;
                           d = Union(d, Segment(p, {c.x, s * 0.02f}, {c.x, s * 0.26f}, w));
                           d = Union(d, Segment(p, {c.x, s * 0.74f}, {c.x, s * 0.98f}, w));
                           d = Union(d, Segment(p, {s * 0.02f, c.y}, {s * 0.26f, c.y}, w));
                           d = Union(d, Segment(p, {s * 0.74f, c.y}, {s * 0.98f, c.y}, w));
                           return Union(d, Circle(p, c, w * 1.6f));
                       },
                       kWhite}};
    });
}

SpriteRef Gun(int size) {
    return Cached("gun", size, [](float s) {
        const glm::vec4 metal(0.36f, 0.42f, 0.55f, 1.0f), dark(0.2f, 0.24f, 0.34f, 1.0f);
        // Order matters: the barrel covers part of the disc, and the orange dot comes last because
        // the barrel would hide its upper part.
        return Layers{{[=](glm::vec2 p) {
                           return Circle(p, {s * 0.32f, s * 0.42f}, s * 0.2f);
                       },
                       dark},
                      {[=](glm::vec2 p) {
                           return Box(p, {s * 0.56f, s * 0.52f}, {s * 0.36f, s * 0.09f}, s * 0.04f);
                       },
                       metal},
                      {[=](glm::vec2 p) {
                           return Box(p, {s * 0.88f, s * 0.52f}, {s * 0.05f, s * 0.12f}, s * 0.02f);
                       },
                       dark},
                      {[=](glm::vec2 p) {
                           return Circle(p, {s * 0.32f, s * 0.42f}, s * 0.08f);
                       },
                       glm::vec4(1.0f, 0.7f, 0.2f, 1.0f)}};
    });
}

SpriteRef Saw(int size) {
    return Cached("saw", size, [](float s) {
        const glm::vec2 c(s * 0.5f);
        std::vector<glm::vec2> teeth;
        // Tips and notches alternate every 15 degrees, which makes 12 teeth; the count has to be
        // even for the pattern to close.
        for (int i = 0; i < 24; ++i)
            teeth.push_back(
                Polar(c, i % 2 == 0 ? s * 0.47f : s * 0.36f, static_cast<float>(i) * kPi / 12.0f));
        const glm::vec4 steel(0.78f, 0.82f, 0.9f, 1.0f), dark(0.34f, 0.38f, 0.5f, 1.0f);
        return Layers{
            {[teeth](glm::vec2 p) { return Polygon(p, teeth); }, steel},
            {[=](glm::vec2 p) { return std::abs(Circle(p, c, s * 0.22f)) - s * 0.03f; }, dark},
            {[=](glm::vec2 p) { return Circle(p, c, s * 0.08f); }, dark}};
    });
}

SpriteRef TopPropeller(int size) {
    return Cached("topprop", size, [](float s) {
        const glm::vec4 blade(0.95f, 0.4f, 0.35f, 1.0f), hub(0.3f, 0.34f, 0.46f, 1.0f);
        // The mast goes first so that the blade covers its top end; the hub is painted over both.
        return Layers{{[=](glm::vec2 p) {
                           return Box(p, {s * 0.5f, s * 0.36f}, {s * 0.06f, s * 0.22f}, s * 0.03f);
                       },
                       hub},
                      {[=](glm::vec2 p) {
                           return Box(p, {s * 0.5f, s * 0.62f}, {s * 0.46f, s * 0.07f}, s * 0.07f);
                       },
                       blade},
                      {[=](glm::vec2 p) {
                           return Circle(p, {s * 0.5f, s * 0.62f}, s * 0.1f);
                       },
                       hub}};
    });
}

SpriteRef BackPropeller(int size) {
    return Cached("backprop", size, [](float s) {
        const glm::vec4 blade(0.3f, 0.7f, 1.0f, 1.0f), hub(0.3f, 0.34f, 0.46f, 1.0f);
        return Layers{{[=](glm::vec2 p) {
                           return Box(p, {s * 0.32f, s * 0.5f}, {s * 0.22f, s * 0.06f}, s * 0.03f);
                       },
                       hub},
                      {[=](glm::vec2 p) {
                           return Box(p, {s * 0.62f, s * 0.5f}, {s * 0.07f, s * 0.46f}, s * 0.07f);
                       },
                       blade},
                      {[=](glm::vec2 p) {
                           return Circle(p, {s * 0.62f, s * 0.5f}, s * 0.1f);
                       },
                       hub}};
    });
}

SpriteRef HalfDisc(int size) {
    // Has its own cache since the sprite is half as high as wide and Cached draws squares. At size
    // 64 it is 64 by 32, with the circle's centre at (32, 0) on the bottom edge, so only the upper
    // half shows.
    static std::map<int, SpriteRef> cache;
    SpriteRef& sprite = cache[size];
    const float r = static_cast<float>(size) * 0.5f;
    if (!sprite)
        sprite = SpriteFactory::Draw("halfdisc", size, size / 2,
                                     {{[r](glm::vec2 p) {
                                           return Circle(p, {r, 0.0f}, r);
                                       },
                                       kWhite}});
    return sprite;
}

SpriteRef Ball(int size, glm::vec4 color) {
    return Cached(Key("ball", color), size, [color](float s) {
        // The coloured disc is shifted by 0.03 s both up and left, about 0.042 s in all; with its
        // radius of 0.4 s it stays within the rim's 0.47 s and leaves the rim thicker at the lower
        // right.
        const glm::vec2 c(s * 0.5f);
        return Layers{
            {[=](glm::vec2 p) { return Circle(p, c, s * 0.47f); }, Shade(color, 0.7f)},
            {[=](glm::vec2 p) { return Circle(p, c + glm::vec2(-s * 0.03f, s * 0.03f), s * 0.4f); },
             color},
            {[=](glm::vec2 p) { return Circle(p, c + glm::vec2(-s * 0.16f, s * 0.16f), s * 0.1f); },
             glm::vec4(1, 1, 1, 0.7f)}};
    });
}

SpriteRef Pilot(int size, glm::vec4 color) {
    return Cached(Key("pilot", color), size, [color](float s) {
        const glm::vec4 skin(1.0f, 0.82f, 0.64f, 1.0f), ink(0.12f, 0.12f, 0.2f, 1.0f);
        const glm::vec2 c(s * 0.5f, s * 0.46f);
        return Layers{
            {[=](glm::vec2 p) { return Circle(p, c, s * 0.42f); }, Shade(color, 0.75f)},
            {[=](glm::vec2 p) {
                 // The box's top edge lies at the centre and it reaches past both sides, so only
                 // the upper half of the disc keeps the helmet colour.
                 return Subtract(Circle(p, c, s * 0.38f),
                                 Box(p, c - glm::vec2(0, s * 0.3f), {s, s * 0.3f}));
             },
             color},
            {[=](glm::vec2 p) {
                 return Box(p, c + glm::vec2(0, -s * 0.04f), {s * 0.27f, s * 0.17f}, s * 0.15f);
             },
             skin},
            {[=](glm::vec2 p) {
                 return Box(p, c + glm::vec2(0, s * 0.13f), {s * 0.3f, s * 0.07f}, s * 0.06f);
             },
             glm::vec4(0.55f, 0.85f, 1.0f, 1.0f)},
            {[=](glm::vec2 p) {
                 return Union(Circle(p, c + glm::vec2(-s * 0.1f, -s * 0.04f), s * 0.04f),
                              Circle(p, c + glm::vec2(s * 0.1f, -s * 0.04f), s * 0.04f));
             },
             ink},
            {[=](glm::vec2 p) {
                 // A smile: the box removes the ring down to 0.09 s below the centre, and the
                 // lower arc is left.
                 return Subtract(
                     std::abs(Circle(p, c + glm::vec2(0, -s * 0.08f), s * 0.1f)) - s * 0.02f,
                     Box(p, c + glm::vec2(0, 0), {s * 0.2f, s * 0.09f}));
             },
             ink}};
    });
}

SpriteRef Chest(int size) {
    return Cached("chest", size, [](float s) {
        const glm::vec4 wood(0.72f, 0.42f, 0.2f, 1.0f), dark(0.5f, 0.27f, 0.12f, 1.0f);
        const glm::vec4 gold(1.0f, 0.8f, 0.25f, 1.0f);
        // Body and lid are each a dark box under a wooden one 0.04 s smaller on every side, which
        // leaves an outline. The lid overlaps the body, and the lock is painted last across the
        // seam.
        return Layers{{[=](glm::vec2 p) {
                           return Box(p, {s * 0.5f, s * 0.38f}, {s * 0.42f, s * 0.24f}, s * 0.05f);
                       },
                       dark},
                      {[=](glm::vec2 p) {
                           return Box(p, {s * 0.5f, s * 0.38f}, {s * 0.38f, s * 0.2f}, s * 0.04f);
                       },
                       wood},
                      {[=](glm::vec2 p) {
                           return Box(p, {s * 0.5f, s * 0.68f}, {s * 0.42f, s * 0.14f}, s * 0.12f);
                       },
                       dark},
                      {[=](glm::vec2 p) {
                           return Box(p, {s * 0.5f, s * 0.68f}, {s * 0.38f, s * 0.1f}, s * 0.09f);
                       },
                       wood},
                      {[=](glm::vec2 p) {
                           return Box(p, {s * 0.5f, s * 0.52f}, {s * 0.08f, s * 0.1f}, s * 0.03f);
                       },
                       gold}};
    });
}

SpriteRef Speaker(int size) {
    return Cached("speaker", size, [](float s) {
        const glm::vec2 c(s * 0.42f, s * 0.5f);
        return Layers{{[=](glm::vec2 p) {
                           const float box = Box(p, {s * 0.2f, s * 0.5f}, {s * 0.08f, s * 0.11f});
                           const float cone = Polygon(p, {{s * 0.2f, s * 0.39f},
                                                          {s * 0.44f, s * 0.18f},
                                                          {s * 0.44f, s * 0.82f},
                                                          {s * 0.2f, s * 0.61f}});
                           // Two arcs opening to the right.
                           const glm::vec2 d = p - c;
                           // A sector of about 52 degrees above and below the horizontal; outside
                           // it the arcs are pushed out to a distance of at least 1.
                           const bool right = d.x > 0.0f && std::abs(d.y) < d.x * 1.3f;
                           float waves = std::min(std::abs(glm::length(d) - s * 0.2f),
                                                  std::abs(glm::length(d) - s * 0.36f)) -
                                         s * 0.04f;
                           if (!right) waves = std::max(waves, 1.0f);
                           return Union(Union(box, cone), waves);
                       },
                       kWhite}};
    });
}

SpriteRef Vibration(int size) {
    return Cached("vibration", size, [](float s) {
        const float w = s * 0.045f;
        return Layers{
            {[=](glm::vec2 p) {
                 const float phone =
                     std::abs(Box(p, {s * 0.5f, s * 0.5f}, {s * 0.16f, s * 0.3f}, s * 0.06f)) - w;
                 const float button = Circle(p, {s * 0.5f, s * 0.28f}, w * 1.1f);
                 // Large enough to lose to the first mark in Union.
                 float marks = 1e9f;
                 for (const float x : {0.2f, 0.1f, 0.8f, 0.9f}) {
                     // The outer marks, at 0.1 and 0.9, are shorter. The limits lie between the
                     // listed values, so float rounding cannot change the choice.
                     const float h = (x < 0.15f || x > 0.85f) ? 0.1f : 0.16f;
                     marks = Union(marks,
                                   Segment(p, {s * x, s * (0.5f - h)}, {s * x, s * (0.5f + h)}, w));
                 }
                 return Union(Union(phone, button), marks);
             },
             kWhite}};
    });
}

SpriteRef Gradient(glm::vec4 bottom, glm::vec4 top) {
    static std::map<std::string, SpriteRef> cache;
    SpriteRef& sprite = cache[Key("b", bottom) + Key("t", top)];
    if (sprite) return sprite;
    auto image = std::make_shared<engine::ui::UiImage>(8, 256);
    for (int y = 0; y < 256; ++y) {
        // Dividing by 255, not 256, lets the last row reach t = 1 and so the bottom colour.
        const float t = static_cast<float>(y) / 255.0f;  // row 0 is the top
        const glm::vec4 c = top + (bottom - top) * t;
        for (int x = 0; x < 8; ++x) image->SetPixel(x, y, c);
    }
    image->MarkChanged();
    sprite = SpriteFactory::FromImage(image);
    return sprite;
}

// Callers with the same width and height share one image, so a pixel changed by one shows for the
// others.
std::shared_ptr<engine::ui::UiImage> EnemyPortrait(int width, int height) {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::ui::UiImage>> cache;
    auto& image = cache[{width, height}];
    if (image) return image;
    image = std::make_shared<engine::ui::UiImage>(width, height);
    const glm::vec4 skyTop(0.98f, 0.62f, 0.5f, 1.0f), skyBottom(1.0f, 0.86f, 0.62f, 1.0f);
    const glm::vec4 hull(0.42f, 0.36f, 0.5f, 1.0f), rim(0.24f, 0.2f, 0.3f, 1.0f);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The enemy's hull: a row of balls bent into an arc, with a pilot on top.
    std::vector<glm::vec2> balls;
    // Nine balls from 0.18 w to 0.82 w; the sine lifts the middle one to 0.54 h while the ends
    // stay at 0.38 h.
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        balls.push_back({w * (0.18f + 0.64f * t), h * (0.38f + 0.16f * std::sin(t * kPi))});
    }
    const float r = w * 0.055f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The pixel's centre, with y turned to point up: in an image 100 high row 0 gives
            // 99.5.
            const glm::vec2 p(static_cast<float>(x) + 0.5f, h - static_cast<float>(y) - 0.5f);
            glm::vec4 c = skyBottom + (skyTop - skyBottom) * (p.y / h);
            if (p.y < h * 0.16f) c = glm::vec4(0.5f, 0.78f, 0.4f, 1.0f);
            float d = 1e9f;
            for (const glm::vec2& b : balls) d = std::min(d, glm::length(p - b) - r);
            const float pilot = glm::length(p - glm::vec2(w * 0.5f, h * 0.66f)) - w * 0.08f;
            // Pilot first, hull second: where they overlap the hull wins. The outer 2 pixels of
            // the pilot and 2.5 of the hull take the rim colour.
            if (pilot < 0.0f) c = pilot > -2.0f ? rim : glm::vec4(0.95f, 0.3f, 0.3f, 1.0f);
            if (d < 0.0f) c = d > -2.5f ? rim : hull;
            image->SetPixel(x, y, c);
        }
    }
    image->MarkChanged();
    return image;
}

}  // namespace Velkor::Screens::Icons
