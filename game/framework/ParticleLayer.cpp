#include "game/framework/ParticleLayer.h"

#include <memory>

#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {
using Json = nlohmann::json;

const Json* Optional(const AssetReader& reader, std::string_view name) {
    if (!reader.Has(name)) return nullptr;
    return &reader.Node().at(std::string(name));
}

float Number(const AssetReader& reader, std::string_view name, const Json& value) {
    if (!value.is_number()) reader.Fail(name, "expected a number or [min, max]");
    return value.get<float>();
}

// A range: 0.5 or [0.3, 0.8], neither end negative, min not above max.
glm::vec2 Range(const AssetReader& reader, std::string_view name, glm::vec2 fallback) {
    const Json* value = Optional(reader, name);
    if (!value) return fallback;
    glm::vec2 range;
    if (value->is_array()) {
        if (value->size() != 2) reader.Fail(name, "expected a number or [min, max]");
        range = {Number(reader, name, (*value)[0]), Number(reader, name, (*value)[1])};
    } else {
        const float v = Number(reader, name, *value);
        range = {v, v};
    }
    if (range.x < 0.0f || range.x > range.y) reader.Fail(name, "expects 0 <= min <= max");
    return range;
}

float NonNegative(const AssetReader& reader, std::string_view name, float fallback) {
    const float value = reader.Float(name, fallback);
    if (value < 0.0f) reader.Fail(name, "must not be negative");
    return value;
}

std::vector<engine::ParticleSystem::Burst> Bursts(const AssetReader& reader) {
    std::vector<engine::ParticleSystem::Burst> bursts;
    if (!reader.Has("bursts")) return bursts;
    for (const AssetReader& item : reader.Items("bursts")) {
        engine::ParticleSystem::Burst burst;
        burst.time = NonNegative(item, "time", 0.0f);
        burst.count = item.Int("count");
        if (burst.count < 1) item.Fail("count", "must be at least 1");
        bursts.push_back(burst);
    }
    return bursts;
}
}  // namespace

void ReadAsset(const AssetReader& reader, ParticleLayer& layer) {
    using Shape = engine::ParticleSystem::Shape;
    layer.name = reader.String("name", layer.name);
    layer.position = AssetValues::Vector3(reader, "position", glm::vec3(0.0f));
    layer.rotation = AssetValues::Vector3(reader, "rotation", glm::vec3(0.0f));
    layer.splash = reader.Bool("splash", false);
    if (reader.Has("blend")) {
        layer.blend = reader.Enum<engine::BlendMode>(
            "blend", {{"Transparent", engine::BlendMode::Transparent},
                      {"Additive", engine::BlendMode::Additive}});
    }
    layer.sortingOrder = reader.Int("sortingOrder", 0);

    layer.duration = reader.Float("duration", layer.duration);
    if (layer.duration <= 0.0f) reader.Fail("duration", "must be above 0");
    layer.looping = reader.Bool("looping", false);
    layer.playOnAwake = reader.Bool("playOnAwake", false);
    layer.lifetime = Range(reader, "lifetime", layer.lifetime);
    if (layer.lifetime.x <= 0.0f) reader.Fail("lifetime", "must be above 0");
    layer.speed = Range(reader, "speed", layer.speed);
    layer.size = Range(reader, "size", layer.size);
    layer.color = AssetValues::HexColor(reader, "color", layer.color);
    layer.color2 = AssetValues::HexColor(reader, "color2", layer.color);
    layer.gravity = reader.Float("gravity", 0.0f);
    layer.drag = NonNegative(reader, "drag", 0.0f);
    layer.maxParticles = reader.Int("maxParticles", layer.maxParticles);
    if (layer.maxParticles < 1) reader.Fail("maxParticles", "must be at least 1");
    layer.rate = NonNegative(reader, "rate", 0.0f);
    layer.bursts = Bursts(reader);
    if (layer.bursts.empty() && layer.rate == 0.0f)
        reader.Fail({}, "emits nothing: give it \"bursts\" or a \"rate\"");
    if (reader.Has("shape")) {
        layer.shape = reader.Enum<Shape>(
            "shape", {{"Sphere", Shape::Sphere}, {"Cone", Shape::Cone}, {"Point", Shape::Point}});
    }
    layer.radius = NonNegative(reader, "radius", layer.radius);
    layer.coneAngle = reader.Float("coneAngle", layer.coneAngle);
    if (layer.coneAngle < 0.0f || layer.coneAngle >= 90.0f)
        reader.Fail("coneAngle", "must be from 0 to below 90 degrees");
    layer.fadeOut = reader.Bool("fadeOut", true);
    layer.endSize = NonNegative(reader, "endSize", 1.0f);
    layer.seed = reader.Int("seed", 1);
}

void ParticleLayer::ApplyTo(engine::ParticleSystem& system) const {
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
    system.randomSeed = static_cast<std::uint64_t>(seed);
}

}  // namespace Velkor
