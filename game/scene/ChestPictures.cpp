/*
 * Paints two chest pictures as stacks of signed-distance shapes, where a later layer covers the
 * ones pushed before it. Closed and Open go through one cache keyed by name and size; on a miss it
 * runs the matching layer function and hands the stack to SpriteFactory::Draw. Both stacks share
 * the body and the lock and differ in the lid. Coordinates are fractions of the picture's side
 * with y growing upwards, so the same numbers serve every size.
 */
#include "game/scene/ChestPictures.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/SignedDistance.h"
#include "engine/ui/SpriteFactory.h"

namespace Velkor::Screens::ChestPictures {

namespace {

using engine::ui::SpriteFactory;
using engine::ui::SpriteRef;
using engine::ui::sdf::Box;
using engine::ui::sdf::Circle;
using engine::ui::sdf::Segment;
using Layers = SpriteFactory::Layers;

const glm::vec4 kOutline(0.33f, 0.16f, 0.07f, 1.0f);
const glm::vec4 kWood(0.78f, 0.45f, 0.2f, 1.0f);
const glm::vec4 kWoodLight(0.9f, 0.58f, 0.3f, 1.0f);
const glm::vec4 kWoodDark(0.6f, 0.32f, 0.13f, 1.0f);
const glm::vec4 kGold(1.0f, 0.8f, 0.24f, 1.0f);
const glm::vec4 kGoldDark(0.8f, 0.52f, 0.1f, 1.0f);
const glm::vec4 kInside(0.22f, 0.1f, 0.04f, 1.0f);

// A shape of the picture, in fractions of its size.
SpriteFactory::Shape Rect(float s, glm::vec2 c, glm::vec2 half, float radius) {
    // Captures by value, because the shape is sampled after this function has returned. At s = 100
    // the body's outline, centre 0.33 and half height 0.23, runs from y 10 to y 56.
    return [=](glm::vec2 p) { return Box(p, c * s, half * s, radius * s); };
}
SpriteFactory::Shape Line(float s, glm::vec2 a, glm::vec2 b, float halfWidth) {
    return [=](glm::vec2 p) { return Segment(p, a * s, b * s, halfWidth * s); };
}

// The body below the lid: planks between two gold bands, and its soft shadow.
void AddBody(Layers& layers, float s) {
    layers.push_back({Rect(s, {0.5f, 0.09f}, {0.4f, 0.035f}, 0.035f), {0, 0, 0, 0.2f}});
    layers.push_back({Rect(s, {0.5f, 0.33f}, {0.43f, 0.23f}, 0.06f), kOutline});
    layers.push_back({Rect(s, {0.5f, 0.33f}, {0.395f, 0.195f}, 0.04f), kWood});
    for (float y : {0.26f, 0.38f})
        layers.push_back({Line(s, {0.14f, y}, {0.86f, y}, 0.009f), kWoodDark});
    for (float x : {0.26f, 0.74f}) {
        layers.push_back({Rect(s, {x, 0.33f}, {0.05f, 0.225f}, 0.015f), kOutline});
        layers.push_back({Rect(s, {x, 0.33f}, {0.03f, 0.2f}, 0.01f), kGold});
    }
}

// The gold lock on the body's upper edge.
void AddLock(Layers& layers, float s) {
    layers.push_back({Rect(s, {0.5f, 0.47f}, {0.085f, 0.1f}, 0.035f), kOutline});
    layers.push_back({Rect(s, {0.5f, 0.47f}, {0.062f, 0.077f}, 0.025f), kGold});
    layers.push_back(
        {[s](glm::vec2 p) { return Circle(p, glm::vec2(0.5f, 0.49f) * s, 0.02f * s); }, kInside});
    layers.push_back({Line(s, {0.5f, 0.49f}, {0.5f, 0.435f}, 0.011f), kInside});
}

// The entry is taken by reference, so assigning the drawn sprite stores it in the cache. The
// layers are built only while the entry is null; later requests for the same name and size just
// return it.
SpriteRef Cached(const char* name, int size, Layers (*draw)(float)) {
    static std::map<std::pair<std::string, int>, SpriteRef> cache;
    SpriteRef& sprite = cache[{name, size}];
    if (!sprite) sprite = SpriteFactory::Draw(name, size, size, draw(static_cast<float>(size)));
    return sprite;
}

Layers ClosedLayers(float s) {
    Layers layers;
    AddBody(layers, s);
    // The lid: rounded on top, its rim a gold band over the body's edge.
    layers.push_back({Rect(s, {0.5f, 0.63f}, {0.43f, 0.15f}, 0.13f), kOutline});
    layers.push_back({Rect(s, {0.5f, 0.635f}, {0.395f, 0.12f}, 0.1f), kWood});
    layers.push_back({Line(s, {0.2f, 0.71f}, {0.8f, 0.71f}, 0.018f), kWoodLight});
    // Same x as the body's bands, so the gold seems to run on over the lid.
    for (float x : {0.26f, 0.74f}) {
        layers.push_back({Rect(s, {x, 0.63f}, {0.05f, 0.15f}, 0.015f), kOutline});
        layers.push_back({Rect(s, {x, 0.635f}, {0.03f, 0.125f}, 0.01f), kGold});
    }
    // Spans y 0.495 to 0.565 and so hides the body's top edge at 0.56.
    layers.push_back({Rect(s, {0.5f, 0.53f}, {0.445f, 0.035f}, 0.025f), kOutline});
    layers.push_back({Rect(s, {0.5f, 0.53f}, {0.425f, 0.018f}, 0.015f), kGoldDark});
    AddLock(layers, s);
    return layers;
}

Layers OpenLayers(float s) {
    Layers layers;
    // A warm glow from inside, then the lid thrown back: its inner face seen from the front.
    layers.push_back({[s](glm::vec2 p) { return Circle(p, glm::vec2(0.5f, 0.58f) * s, 0.41f * s); },
                      {1.0f, 0.93f, 0.55f, 0.35f}});
    // The lid ends at 0.6 and the body's top is at 0.56; the dark opening pushed later, from 0.51
    // to 0.61, closes that gap.
    layers.push_back({Rect(s, {0.5f, 0.75f}, {0.41f, 0.15f}, 0.07f), kOutline});
    layers.push_back({Rect(s, {0.5f, 0.755f}, {0.38f, 0.12f}, 0.05f), kWoodDark});
    for (float x : {0.26f, 0.74f})
        layers.push_back({Rect(s, {x, 0.755f}, {0.03f, 0.12f}, 0.01f), kGoldDark});
    AddBody(layers, s);
    // The dark inside above the body's front.
    layers.push_back({Rect(s, {0.5f, 0.56f}, {0.43f, 0.05f}, 0.03f), kOutline});
    layers.push_back({Rect(s, {0.5f, 0.565f}, {0.4f, 0.03f}, 0.02f), kInside});
    AddLock(layers, s);
    return layers;
}

}  // namespace

// The name is half of the cache key: if both pictures used one name, the second asked for at a
// given size would come back as the first.
SpriteRef Closed(int size) { return Cached("chest-closed", size, ClosedLayers); }
SpriteRef Open(int size) { return Cached("chest-open", size, OpenLayers); }

}  // namespace Velkor::Screens::ChestPictures
