/*
 * Draws balls and pilots' heads as stacks of layers, each a signed distance function with a
 * colour, where negative means inside and later layers cover earlier ones. Points are in pixels
 * with y pointing up, and lengths are fractions of the picture's size, so a picture keeps its
 * proportions at any size. Taking the max of two distances keeps their overlap; taking the min
 * joins them. Ball and Pilot put their layers together on each call, and Cached decides whether
 * they are drawn.
 */
#include "game/scene/SkinIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/SignedDistance.h"
#include "engine/ui/SpriteFactory.h"

namespace Velkor::Screens {

namespace {

using engine::ui::SpriteFactory;
using engine::ui::SpriteRef;
using engine::ui::sdf::Box;
using engine::ui::sdf::Circle;
using Layers = SpriteFactory::Layers;
constexpr float kPi = 3.14159265358979f;

// Scales the colour and keeps the alpha: (1, 0.5, 0, 1) at 0.7 becomes (0.7, 0.35, 0, 1).
glm::vec4 Shade(glm::vec4 c, float f) { return {glm::vec3(c) * f, c.a}; }

// Joins the kind, the colours to three decimals, one extra number and the size; an orange (1, 0.5,
// 0) adds "/1.000,0.500,0.000". The kind keeps balls and pilots apart in the shared cache.
std::string Key(const char* kind, std::initializer_list<glm::vec4> colors, int extra, int size) {
    std::string key = kind;
    char part[48];
    for (const glm::vec4& c : colors) {
        std::snprintf(part, sizeof part, "/%.3f,%.3f,%.3f", c.r, c.g, c.b);
        key.append(part);
    }
    std::snprintf(part, sizeof part, "/%d/%d", extra, size);
    return key.append(part);
}

// Draws on the first request for a key; later ones get the stored sprite and `layers` is ignored.
// Entries are never removed.
SpriteRef Cached(const std::string& key, int size, const Layers& layers) {
    static std::map<std::string, SpriteRef> cache;
    SpriteRef& slot = cache[key];
    if (!slot) slot = SpriteFactory::Draw(key.c_str(), size, size, layers);
    return slot;
}

// Distance (in units of v) to a band covering the middle half of each period; negative inside.
float Bands(float v, float period) {
    // With a period of 1, v = 1.5 gives f = 0.5 and -0.25, the middle of a band; v = 2 gives f = 0
    // and 0.25, the middle of a gap.
    const float f = v / period - std::floor(v / period);
    return (std::abs(f - 0.5f) - 0.25f) * period;
}

// The ball's pattern at point q of the unit disc, seen as the game draws it on a ball facing the
// viewer; about a pixel per unit once scaled by the disc's radius.
float PatternShape(EBallPattern pattern, glm::vec2 q) {
    // Lifts the point onto the half of the sphere facing the viewer, where z is negative. Ball
    // also asks about points outside the disc, so the clamps here and in the next line keep the
    // root and the arcsine from giving NaN.
    const float z = -std::sqrt(std::max(0.0f, 1.0f - glm::dot(q, q)));
    const float latitude = std::asin(std::clamp(q.y, -1.0f, 1.0f)) / kPi + 0.5f;
    // Runs from 0 to 1 round the centre with its jump straight below it. Wedges and Swirl multiply
    // it by whole numbers, so their bands meet there without a seam.
    const float around = std::atan2(q.x, q.y) / (2.0f * kPi) + 0.5f;
    switch (pattern) {
        case EBallPattern::Plain: return 1.0f;
        case EBallPattern::Stripes: return Bands(latitude * 3.5f, 1.0f) * 0.9f;
        case EBallPattern::Dots: {
            const glm::vec3 n(q, z);
            // Starts with the dot in the middle, whose direction (0, 0, -1) gives a product of -z.
            // The loop adds six more, 60 degrees apart and tilted about 55 degrees from the
            // viewer. A point is in a dot when its best cosine passes 0.93, within about 22
            // degrees of a dot's centre.
            float best = -z;
            for (int i = 0; i < 6; ++i) {
                const float a = static_cast<float>(i) * kPi / 3.0f + kPi / 6.0f;
                const glm::vec3 d =
                    glm::normalize(glm::vec3(std::cos(a) * 0.82f, std::sin(a) * 0.82f, -0.58f));
                best = std::max(best, glm::dot(n, d));
            }
            return (0.93f - best) * 3.0f;
        }
        // Three wedges; the factor of the radius makes the distance shrink towards the centre,
        // where they meet.
        case EBallPattern::Wedges: return Bands(around * 3.0f, 1.0f) * glm::length(q) * 2.0f;
        case EBallPattern::Band: return std::abs(q.y + 0.05f) - 0.2f;
        case EBallPattern::Checker: {
            // Shows four columns, as `across` runs from -2 to 2, and four rows.
            const float across = std::atan2(q.x, -z) / kPi * 4.0f, lat = latitude * 4.0f;
            // The sum can be negative, and -1 % 2 is -1 in C++, hence the test against 0 and not
            // 1.
            const bool odd = static_cast<int>(std::floor(across) + std::floor(lat)) % 2 != 0;
            const float fa = across - std::floor(across), fl = lat - std::floor(lat);
            const float edge = std::min({fa, 1.0f - fa, fl, 1.0f - fl}) * 0.35f;
            return odd ? -edge : edge;
        }
        // The radius term turns the two arms by 0.8 of a turn between centre and rim.
        case EBallPattern::Swirl: return Bands(around * 2.0f + glm::length(q) * 1.6f, 1.0f) * 0.6f;
    }
    return 1.0f;
}

}  // namespace

SpriteRef SkinIcons::Ball(int size, const BallSkinMaterial& m) {
    const float s = static_cast<float>(size);
    // The face is moved up and left over a darker disc, so the rim looks thicker at the lower
    // right. The shift of about 0.042 s plus the radius of 0.4 s stays within the rim's 0.47 s.
    const glm::vec2 c(s * 0.5f), face = c + glm::vec2(-s * 0.03f, s * 0.03f);
    const float r = s * 0.4f;
    const EBallPattern pattern = m.pattern;
    Layers layers{{[=](glm::vec2 p) { return Circle(p, c, s * 0.47f); }, Shade(m.color, 0.7f)},
                  {[=](glm::vec2 p) { return Circle(p, face, r); }, m.color}};
    if (pattern != EBallPattern::Plain) {
        layers.push_back({[=](glm::vec2 p) {
                              // The max cuts the pattern off at the edge of the face. The pattern
                              // works on a unit disc, so the point is divided by r going in and
                              // the distance multiplied by r coming out.
                              return std::max(Circle(p, face, r),
                                              PatternShape(pattern, (p - face) / r) * r);
                          },
                          m.patternColor});
    }
    layers.push_back(
        {[=](glm::vec2 p) { return Circle(p, c + glm::vec2(-s * 0.16f, s * 0.16f), s * 0.1f); },
         glm::vec4(1, 1, 1, 0.4f + 0.5f * m.gloss)});
    return Cached(Key("skin-ball", {m.color, m.patternColor}, static_cast<int>(pattern), size),
                  size, layers);
}

SpriteRef SkinIcons::Pilot(int size, const PilotSkinModel& m) {
    const float s = static_cast<float>(size);
    const glm::vec4 skin(1.0f, 0.82f, 0.64f, 1.0f);
    const glm::vec2 head(s * 0.5f, s * 0.56f);
    // The order builds the head: a dark rim, the helmet over it, the face on the helmet and the
    // visor across the upper part of the face.
    Layers layers{
        // The suit's shoulders under the head.
        {[=](glm::vec2 p) {
             return Box(p, {s * 0.5f, s * 0.12f}, {s * 0.3f, s * 0.14f}, s * 0.12f);
         },
         m.suit},
        {[=](glm::vec2 p) {
             return Circle(p, {s * 0.5f, s * 0.14f}, s * 0.05f);
         },
         m.trim},
        {[=](glm::vec2 p) { return Circle(p, head, s * 0.3f); }, Shade(m.helmet, 0.75f)},
        {[=](glm::vec2 p) { return Circle(p, head, s * 0.27f); }, m.helmet},
        {[=](glm::vec2 p) {
             return Box(p, head + glm::vec2(0, -s * 0.09f), {s * 0.2f, s * 0.13f}, s * 0.1f);
         },
         skin},
        {[=](glm::vec2 p) {
             return Box(p, head + glm::vec2(0, -s * 0.02f), {s * 0.2f, s * 0.06f}, s * 0.05f);
         },
         m.visor}};
    // The helmet's ornament on top, in the trim colour.
    const glm::vec2 top = head + glm::vec2(0, s * 0.3f);
    // The ornament is added last and so lies over the helmet, whose rim ends at `top`; a Dome adds
    // no layer.
    switch (m.style) {
        case EHelmetStyle::Dome: break;
        case EHelmetStyle::Crest:
            layers.push_back({[=](glm::vec2 p) {
                                  return Box(p, top, {s * 0.05f, s * 0.1f}, s * 0.05f);
                              },
                              m.trim});
            break;
        case EHelmetStyle::Antenna:
            layers.push_back(
                {[=](glm::vec2 p) {
                     // The min joins mast and knob into one shape, so a single layer draws both.
                     return std::min(
                         Box(p, top + glm::vec2(s * 0.04f, s * 0.04f), {s * 0.012f, s * 0.07f}),
                         Circle(p, top + glm::vec2(s * 0.04f, s * 0.12f), s * 0.04f));
                 },
                 m.trim});
            break;
        case EHelmetStyle::Horns:
            layers.push_back({[=](glm::vec2 p) {
                                  return std::min(
                                      Circle(p, top + glm::vec2(-s * 0.17f, -s * 0.02f), s * 0.06f),
                                      Circle(p, top + glm::vec2(s * 0.17f, -s * 0.02f), s * 0.06f));
                              },
                              m.trim});
            break;
        case EHelmetStyle::Crown:
            layers.push_back(
                {[=](glm::vec2 p) {
                     float d = Box(p, top, {s * 0.14f, s * 0.03f});
                     // Three round points stand on the band, one in the middle and one 0.11 s to
                     // either side.
                     for (const float x : {-0.11f, 0.0f, 0.11f})
                         d = std::min(d, Circle(p, top + glm::vec2(s * x, s * 0.06f), s * 0.035f));
                     return d;
                 },
                 m.trim});
            break;
    }
    return Cached(
        Key("skin-pilot", {m.suit, m.helmet, m.visor, m.trim}, static_cast<int>(m.style), size),
        size, layers);
}

}  // namespace Velkor::Screens
