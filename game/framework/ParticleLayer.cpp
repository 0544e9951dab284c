/*
 * Reads one particle layer from an asset, checking values against fixed limits, and copies the
 * result onto an engine particle system. ReadAsset fills the layer, with Range and Bursts handling
 * the values that have their own structure, and reports a bad value through the reader's Fail.
 * ApplyTo then transfers the settings but leaves out position, rotation and splash, which the
 * caller has to apply itself. The code after each Fail relies on that call not returning.
 */
#include "game/framework/ParticleLayer.h"

#include <memory>

#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {
using Json = nlohmann::json;

// Returns null for an absent key; otherwise the pointer refers into the reader's own node and must
// not outlive it.
const Json* Optional(const AssetReader& reader, std::string_view name) {
    if (!reader.Has(name)) return nullptr;
    return &reader.Node().at(std::string(name));
}

// Sane bounds of the values a designer writes. They keep an accepted effect cheap and finite:
// a looping cycle is never so short that one frame runs thousands of them, and no count can ask
// for gigabytes of particles.
constexpr float kMaxSeconds = 60.0f;
// At this floor a frame of 0.1 seconds spans 10 cycles of a looping layer.
constexpr float kMinDuration = 0.01f;
constexpr float kMaxSpeed = 1000.0f;
constexpr float kMaxSize = 100.0f;
constexpr float kMaxAcceleration = 100.0f;  // gravity multiplier and drag
constexpr float kMaxRate = 10000.0f;        // particles per second
constexpr int kMaxParticles = 10000;        // per layer, and per burst
constexpr int kMaxSortingOrder = 1000;
constexpr float kMaxDistance = 1000.0f;  // a layer's offset and emitter radius
constexpr float kMaxDegrees = 360.0f;

// The type is tested first so that the message names both accepted forms; the limits then rule out
// negative numbers.
float Number(const AssetReader& reader, std::string_view name, const Json& value, float max) {
    if (!value.is_number()) reader.Fail(name, "expected a number or [min, max]");
    return reader.NumberIn(name, value, 0.0f, max);
}

// A range: 0.5 or [0.3, 0.8], both ends from 0 to `max`, min not above max.
glm::vec2 Range(const AssetReader& reader, std::string_view name, glm::vec2 fallback, float max) {
    const Json* value = Optional(reader, name);
    if (!value) return fallback;
    glm::vec2 range;
    if (value->is_array()) {
        // Guards the two element accesses below.
        if (value->size() != 2) reader.Fail(name, "expected a number or [min, max]");
        range = {Number(reader, name, (*value)[0], max), Number(reader, name, (*value)[1], max)};
    } else {
        const float v = Number(reader, name, *value, max);
        // A single number becomes a range with equal ends: 0.5 gives (0.5, 0.5).
        range = {v, v};
    }
    // Each end was checked only on its own, so [0.8, 0.3] gets this far and fails here.
    if (range.x > range.y) reader.Fail(name, "expects 0 <= min <= max");
    return range;
}

std::vector<engine::ParticleSystem::Burst> Bursts(const AssetReader& reader) {
    std::vector<engine::ParticleSystem::Burst> bursts;
    if (!reader.Has("bursts")) return bursts;
    for (const AssetReader& item : reader.Items("bursts")) {
        engine::ParticleSystem::Burst burst;
        burst.time = item.Float("time", 0.0f, 0.0f, kMaxSeconds);
        burst.count = item.Int("count");
        // A count of 0 is refused, so a burst that reaches the list has at least one particle.
        if (burst.count < 1 || burst.count > kMaxParticles)
            item.FailRange("count", 1, kMaxParticles);
        bursts.push_back(burst);
    }
    return bursts;
}
}  // namespace

// Writes into `layer` field by field. A missing key either keeps the value the layer came with, as
// for `duration` and `blend`, or resets it to a literal, as for `looping` and `gravity`, so a
// layer that is read twice is not fully reset.
void ReadAsset(const AssetReader& reader, ParticleLayer& layer) {
    using Shape = engine::ParticleSystem::Shape;
    layer.name = reader.String("name", layer.name);
    layer.position = AssetValues::Vector3(reader, "position", glm::vec3(0.0f), kMaxDistance);
    layer.rotation = AssetValues::Vector3(reader, "rotation", glm::vec3(0.0f), kMaxDegrees);
    layer.splash = reader.Bool("splash", false);
    if (reader.Has("blend")) {
        layer.blend = reader.Enum<engine::BlendMode>(
            "blend", {{"Transparent", engine::BlendMode::Transparent},
                      {"Additive", engine::BlendMode::Additive}});
    }
    layer.sortingOrder = reader.Int("sortingOrder", 0, -kMaxSortingOrder, kMaxSortingOrder);

    layer.duration = reader.Float("duration", layer.duration, kMinDuration, kMaxSeconds);
    layer.looping = reader.Bool("looping", false);
    layer.playOnAwake = reader.Bool("playOnAwake", false);
    layer.lifetime = Range(reader, "lifetime", layer.lifetime, kMaxSeconds);
    // Range allows 0, but a particle needs some life. The minimum is x, so testing it covers both
    // ends: [0, 1] fails.
    if (layer.lifetime.x <= 0.0f) reader.Fail("lifetime", "must be above 0");
    layer.speed = Range(reader, "speed", layer.speed, kMaxSpeed);
    layer.size = Range(reader, "size", layer.size, kMaxSize);
    layer.color = AssetValues::HexColor(reader, "color", layer.color);
    // Falls back on the colour read just above, not on the layer's old `color2`, so it must stay
    // after `color`; a file with only "color" gets one uniform colour.
    layer.color2 = AssetValues::HexColor(reader, "color2", layer.color);
    layer.gravity = reader.Float("gravity", 0.0f, -kMaxAcceleration, kMaxAcceleration);
    layer.drag = reader.Float("drag", 0.0f, 0.0f, kMaxAcceleration);
    layer.maxParticles = reader.Int("maxParticles", layer.maxParticles, 1, kMaxParticles);
    layer.rate = reader.Float("rate", 0.0f, 0.0f, kMaxRate);
    layer.bursts = Bursts(reader);
    // An empty "bursts" list counts as none. The exact comparison works because 0 is both the
    // default and the lowest rate allowed.
    if (layer.bursts.empty() && layer.rate == 0.0f)
        reader.Fail({}, "emits nothing: give it \"bursts\" or a \"rate\"");
    if (reader.Has("shape")) {
        layer.shape = reader.Enum<Shape>(
            "shape", {{"Sphere", Shape::Sphere}, {"Cone", Shape::Cone}, {"Point", Shape::Point}});
    }
    layer.radius = reader.Float("radius", layer.radius, 0.0f, kMaxDistance);
    // Read without limits because the upper bound is exclusive: 89.9 passes and 90 fails in the
    // test below.
    layer.coneAngle = reader.Float("coneAngle", layer.coneAngle);
    if (layer.coneAngle < 0.0f || layer.coneAngle >= 90.0f)
        reader.Fail("coneAngle", "must be from 0 to below 90 degrees");
    layer.fadeOut = reader.Bool("fadeOut", true);
    layer.endSize = reader.Float("endSize", 1.0f, 0.0f, kMaxSize);
    layer.seed = reader.Int("seed", 1);
}

void ParticleLayer::ApplyTo(engine::ParticleSystem& system) const {
    // Works on a copy, so other systems that share the material keep their blending. The system
    // must already have a material, since it is dereferenced here, and each call creates a new
    // one.
    auto material = std::make_shared<engine::Material>(*system.sharedMaterial());
    material->SetBlend(blend);
    material->materialName = name;
    system.SetSharedMaterial(std::move(material));
    system.sortingOrder = sortingOrder;
    system.duration = duration;
    system.looping = looping;
    system.playOnAwake = playOnAwake;
    system.startLifetime = lifetime;
    system.startSpeed = speed;
    system.startSize = size;
    system.startColor = color;
    system.startColor2 = color2;
    system.gravityModifier = gravity;
    system.drag = drag;
    system.maxParticles = maxParticles;
    system.rateOverTime = rate;
    system.bursts = bursts;
    system.shape = shape;
    system.radius = radius;
    system.coneAngle = coneAngle;
    system.fadeOut = fadeOut;
    system.endSizeMultiplier = endSize;
    // A negative seed wraps to a large unsigned value, -1 to 18446744073709551615, and stays
    // repeatable.
    system.randomSeed = static_cast<std::uint64_t>(seed);
}

}  // namespace Velkor
