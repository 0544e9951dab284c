/*
 * Draws the mission icons as stacks of signed-distance shapes. Each picture function takes the
 * side length in pixels and returns layers, pairs of a distance function and a colour, where a
 * later layer covers the earlier ones. Measures are mostly fractions of that length, so a picture
 * keeps its proportions at other sizes, and y grows upwards. Cached turns the layers into a sprite
 * and keeps it for the next request. The layer functions capture by value because they run after
 * the function that made them has returned.
 */
#include "game/scene/MissionPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/SignedDistance.h"
#include "engine/ui/SpriteFactory.h"

namespace Velkor::Screens::MissionPictures {

namespace {

using engine::ui::SpriteFactory;
using engine::ui::SpriteRef;
using engine::ui::sdf::Box;
using engine::ui::sdf::Circle;
using engine::ui::sdf::Segment;
using Layers = SpriteFactory::Layers;
using V = glm::vec2;
constexpr float kPi = 3.14159265358979f;

const glm::vec4 kInk(0.16f, 0.18f, 0.32f, 1.0f);
const glm::vec4 kWhite(1.0f);
const glm::vec4 kGold(1.0f, 0.8f, 0.22f, 1.0f);
const glm::vec4 kGoldDark(0.86f, 0.56f, 0.1f, 1.0f);

// The key is name and size, such as "mission-clock/132", so two different drawings must not share
// a name: the second would get the first one's sprite. The layers are built on a miss alone, and
// the static map holds its sprites until the program ends.
SpriteRef Cached(const std::string& name, int size, const std::function<Layers(float)>& layers) {
    static std::map<std::string, SpriteRef> cache;
    // operator[] adds an empty entry for a new key, and the reference lets the drawing be stored
    // without a second lookup.
    SpriteRef& slot = cache[name + "/" + std::to_string(size)];
    if (!slot)
        slot = SpriteFactory::Draw(name.c_str(), size, size, layers(static_cast<float>(size)));
    return slot;
}

Layers Clock(float s) {
    const V c(s * 0.5f, s * 0.48f);
    // The white face of radius 0.35 lies over a dark disc of radius 0.42, which leaves a rim 0.07
    // of the size wide, about 9 pixels at 132.
    Layers layers{{[=](V p) { return Circle(p, c, s * 0.42f); }, kInk},
                  {[=](V p) { return Circle(p, c, s * 0.35f); }, kWhite},
                  {[=](V p) {
                       return Box(p, {s * 0.5f, s * 0.93f}, {s * 0.08f, s * 0.05f}, 2);
                   },
                   kInk}};
    // Twelve marks, 30 degrees apart. Those at 0, 90, 180 and 270 degrees start nearer the centre,
    // at 0.25 instead of 0.29, and so are longer; all end at 0.32, inside the white face.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6.0f;
        const V dir(std::cos(a), std::sin(a));
        const float inner = i % 3 == 0 ? 0.25f : 0.29f;
        layers.push_back(
            {[=](V p) { return Segment(p, c + dir * s * inner, c + dir * s * 0.32f, s * 0.018f); },
             kInk});
    }
    // The minimum of two distances is the union of the shapes, so both hands form one layer: one
    // points straight up, the other right and slightly down.
    layers.push_back({[=](V p) {
                          return std::min(Segment(p, c, c + V(0, s * 0.24f), s * 0.03f),
                                          Segment(p, c, c + V(s * 0.16f, -s * 0.06f), s * 0.035f));
                      },
                      glm::vec4(0.95f, 0.33f, 0.33f, 1.0f)});
    // Comes last to cover the joint where the hands meet.
    layers.push_back({[=](V p) { return Circle(p, c, s * 0.045f); }, kInk});
    return layers;
}

Layers Trophy(float s) {
    // The cup: the lower half of a disc under a flat rim.
    auto cup = [=](V p, float grow) {
        // `grow` is in pixels, and a negative value shrinks the cup.
        const float bowl = Circle(p, {s * 0.5f, s * 0.68f}, s * 0.27f + grow);
        // The maximum keeps what lies both in the disc and below the rim line. At grow 0 the disc
        // would reach 0.95 of the height and is cut at 0.82. Dividing by s turns the pixels into a
        // fraction, so the rim moves by the same amount as the radius.
        return std::max(bowl, p.y - s * (0.82f + grow / s));
    };
    auto handles = [=](V p) {
        // The absolute value turns a disc into a ring around its edge: radius 0.1 with 0.035 to
        // either side gives a handle from 0.065 to 0.135.
        const float left = std::abs(Circle(p, {s * 0.22f, s * 0.68f}, s * 0.1f)) - s * 0.035f;
        const float right = std::abs(Circle(p, {s * 0.78f, s * 0.68f}, s * 0.1f)) - s * 0.035f;
        return std::min(left, right);
    };
    // The handles go first so that the cup hides their inner halves. The cup is drawn twice, dark
    // and then gold and smaller by 0.035, which leaves a dark outline.
    return Layers{{handles, kGoldDark},
                  {[=](V p) {
                       return Box(p, {s * 0.5f, s * 0.1f}, {s * 0.24f, s * 0.06f}, s * 0.02f);
                   },
                   glm::vec4(0.5f, 0.3f, 0.16f, 1.0f)},
                  {[=](V p) {
                       return Box(p, {s * 0.5f, s * 0.3f}, {s * 0.06f, s * 0.14f});
                   },
                   kGoldDark},
                  {[=](V p) {
                       return Box(p, {s * 0.5f, s * 0.19f}, {s * 0.15f, s * 0.035f}, s * 0.015f);
                   },
                   kGold},
                  {[=](V p) { return cup(p, 0.0f); }, kGoldDark},
                  {[=](V p) { return cup(p, -s * 0.035f); }, kGold},
                  {[=](V p) {
                       const V c(s * 0.5f, s * 0.64f);
                       const V d = p - c;
                       // A quarter turn is taken off so that angle 0 points up and the star stands
                       // on two points.
                       const float a = std::atan2(d.y, d.x) - kPi * 0.5f;
                       // Five waves around the circle make the five points: the radius swings
                       // between 0.04 and 0.13 of the size. The value returned is exact at the
                       // outline but just an approximate distance away from it.
                       const float r = s * (0.085f + 0.045f * std::cos(5.0f * a));
                       return glm::length(d) - r;
                   },
                   kWhite}};
}

Layers Shirt(float s) {
    const glm::vec4 purple(0.6f, 0.4f, 0.95f, 1.0f), edge(0.4f, 0.24f, 0.75f, 1.0f);
    auto body = [=](V p, float grow) {
        const float torso =
            Box(p, {s * 0.5f, s * 0.42f}, {s * 0.24f + grow, s * 0.32f + grow}, s * 0.04f);
        const float sleeves =
            std::min(Segment(p, {s * 0.3f, s * 0.7f}, {s * 0.12f, s * 0.5f}, s * 0.1f + grow),
                     Segment(p, {s * 0.7f, s * 0.7f}, {s * 0.88f, s * 0.5f}, s * 0.1f + grow));
        // The neck hole changes the opposite way to the cloth: shrinking the shirt by 0.035 widens
        // the hole from 0.1 to 0.135, so the outline also runs around the collar.
        const float neck = Circle(p, {s * 0.5f, s * 0.8f}, s * 0.1f - grow);
        // Taking the maximum with the negated distance cuts the neck out of the joined torso and
        // sleeves.
        return std::max(std::min(torso, sleeves), -neck);
    };
    return Layers{{[=](V p) { return body(p, 0.0f); }, edge},
                  {[=](V p) { return body(p, -s * 0.035f); }, purple},
                  {[=](V p) {
                       return Segment(p, {s * 0.26f, s * 0.3f}, {s * 0.74f, s * 0.3f}, s * 0.035f);
                   },
                   kGold},
                  {[=](V p) {
                       return Circle(p, {s * 0.5f, s * 0.5f}, s * 0.08f);
                   },
                   kWhite}};
}

Layers BurstingBall(float s) {
    const V c(s * 0.5f, s * 0.5f);
    const glm::vec4 red(0.95f, 0.33f, 0.33f, 1.0f), redDark(0.72f, 0.16f, 0.2f, 1.0f);
    Layers layers;
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees keeps the rays off the vertical and horizontal axes. They
        // start at 0.33, clear of the ball's radius of 0.28.
        const float a = static_cast<float>(i) * kPi / 4.0f + kPi / 8.0f;
        const V dir(std::cos(a), std::sin(a));
        layers.push_back(
            {[=](V p) { return Segment(p, c + dir * s * 0.33f, c + dir * s * 0.45f, s * 0.035f); },
             kGold});
    }
    layers.push_back({[=](V p) { return Circle(p, c, s * 0.28f); }, redDark});
    // The lighter disc is 0.03 smaller and moved by about 0.021 towards the upper left, so it
    // stays inside the dark one and leaves a thicker shadow at the lower right.
    layers.push_back(
        {[=](V p) { return Circle(p, c + V(-s * 0.015f, s * 0.015f), s * 0.25f); }, red});
    layers.push_back({[=](V p) { return Circle(p, c + V(-s * 0.1f, s * 0.1f), s * 0.06f); },
                      glm::vec4(1.0f, 1.0f, 1.0f, 0.85f)});
    return layers;
}

}  // namespace

SpriteRef OfType(EDailtyMissionType type, int size) {
    switch (type) {
        case EDailtyMissionType::PlayMinuites: return Cached("mission-clock", size, Clock);
        case EDailtyMissionType::CompleteLevels: return Cached("mission-trophy", size, Trophy);
        case EDailtyMissionType::GetSkins: return Cached("mission-shirt", size, Shirt);
        case EDailtyMissionType::PopBalls: return Cached("mission-pop", size, BurstingBall);
    }
    // Reached by a value without a case above, such as an integer cast to the enum; it shares the
    // bursting ball's cache entry. Without a default label, compilers can still warn about an
    // enumerator that was left out.
    return Cached("mission-pop", size, BurstingBall);
}

SpriteRef Checklist(int size) {
    return Cached("mission-list", size, [](float s) {
        const glm::vec4 paper(1.0f), green(0.36f, 0.82f, 0.3f, 1.0f);
        Layers layers{{[=](V p) {
                           return Box(p, {s * 0.5f, s * 0.5f}, {s * 0.3f, s * 0.38f}, s * 0.06f);
                       },
                       paper}};
        for (int i = 0; i < 3; ++i) {
            // The three lines sit at 0.7, 0.5 and 0.3 of the height, from top to bottom.
            const float y = s * (0.7f - 0.2f * static_cast<float>(i));
            layers.push_back({[=](V p) {
                                  // The two strokes of the tick share their lowest point, so the
                                  // union has no gap at the corner.
                                  return std::min(Segment(p, {s * 0.3f, y},
                                                          {s * 0.35f, y - s * 0.05f}, s * 0.03f),
                                                  Segment(p, {s * 0.35f, y - s * 0.05f},
                                                          {s * 0.43f, y + s * 0.05f}, s * 0.03f));
                              },
                              green});
            layers.push_back({[=](V p) {
                                  return Segment(p, {s * 0.5f, y}, {s * 0.7f, y}, s * 0.03f);
                              },
                              glm::vec4(0.16f, 0.18f, 0.32f, 1.0f)});
        }
        return layers;
    });
}

}  // namespace Velkor::Screens::MissionPictures
