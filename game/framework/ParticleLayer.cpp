#include "game/framework/ParticleLayer.h"

#include <cctype>
#include <memory>

namespace Velkor {

namespace {
using Json = nlohmann::json;

const Json* Optional(const AssetReader& reader, std::string_view name) {
    if (!reader.Has(name)) return nullptr;
    return &reader.Node().at(std::string(name));
}

// Sane bounds of the values a designer writes. They keep an accepted effect cheap and finite:
// a looping cycle is never so short that one frame runs thousands of them, and no count can ask
// for gigabytes of particles.
constexpr float kMaxSeconds = 60.0f;
constexpr float kMinDuration = 0.01f;
constexpr float kMaxSpeed = 1000.0f;
constexpr float kMaxSize = 100.0f;
constexpr float kMaxAcceleration = 100.0f;  // gravity multiplier and drag
constexpr float kMaxRate = 10000.0f;        // particles per second
constexpr int kMaxParticles = 10000;        // per layer, and per burst
constexpr int kMaxSortingOrder = 1000;
constexpr float kMaxDistance = 1000.0f;  // a layer's offset and emitter radius
constexpr float kMaxDegrees = 360.0f;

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
        if (value->size() != 2) reader.Fail(name, "expected a number or [min, max]");
        range = {Number(reader, name, (*value)[0], max), Number(reader, name, (*value)[1], max)};
    } else {
        const float v = Number(reader, name, *value, max);
        range = {v, v};
    }
    if (range.x > range.y) reader.Fail(name, "expects 0 <= min <= max");
    return range;
}

// [x, y, z], each from -limit to limit.
glm::vec3 Vector(const AssetReader& reader, std::string_view name, float limit) {
    const Json* value = Optional(reader, name);
    if (!value) return glm::vec3(0.0f);
    if (!value->is_array() || value->size() != 3) reader.Fail(name, "expected [x, y, z]");
    glm::vec3 v;
    for (glm::length_t i = 0; i < 3; ++i) {
        const Json& component = (*value)[static_cast<std::size_t>(i)];
        if (!component.is_number()) reader.Fail(name, "expected [x, y, z]");
        v[i] = reader.NumberIn(name, component, -limit, limit);
    }
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

engine::Color HexColor(const AssetReader& reader, std::string_view name, engine::Color fallback) {
    if (!reader.Has(name)) return fallback;
    const std::string text = reader.String(name);
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        reader.Fail(name, "\"" + text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    engine::Color color = engine::colors::kWhite;
    for (size_t channel = 0; 1 + 2 * channel < text.size(); ++channel) {
        const int high = HexDigit(text[1 + 2 * channel]);
        const int low = HexDigit(text[2 + 2 * channel]);
        if (high < 0 || low < 0)
            reader.Fail(name, "\"" + text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        color[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

std::vector<engine::ParticleSystem::Burst> Bursts(const AssetReader& reader) {
    std::vector<engine::ParticleSystem::Burst> bursts;
    if (!reader.Has("bursts")) return bursts;
    for (const AssetReader& item : reader.Items("bursts")) {
        engine::ParticleSystem::Burst burst;
        burst.time = item.Float("time", 0.0f, 0.0f, kMaxSeconds);
        burst.count = item.Int("count");
        if (burst.count < 1 || burst.count > kMaxParticles)
            item.FailRange("count", 1, kMaxParticles);
        bursts.push_back(burst);
    }
    return bursts;
}
}  // namespace

void ReadAsset(const AssetReader& reader, ParticleLayer& layer) {
    using Shape = engine::ParticleSystem::Shape;
    layer.name = reader.String("name", layer.name);
    layer.position = Vector(reader, "position", kMaxDistance);
    layer.rotation = Vector(reader, "rotation", kMaxDegrees);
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
    if (layer.lifetime.x <= 0.0f) reader.Fail("lifetime", "must be above 0");
    layer.speed = Range(reader, "speed", layer.speed, kMaxSpeed);
    layer.size = Range(reader, "size", layer.size, kMaxSize);
    layer.color = HexColor(reader, "color", layer.color);
    layer.color2 = HexColor(reader, "color2", layer.color);
    layer.gravity = reader.Float("gravity", 0.0f, -kMaxAcceleration, kMaxAcceleration);
    layer.drag = reader.Float("drag", 0.0f, 0.0f, kMaxAcceleration);
    layer.maxParticles = reader.Int("maxParticles", layer.maxParticles, 1, kMaxParticles);
    layer.rate = reader.Float("rate", 0.0f, 0.0f, kMaxRate);
    layer.bursts = Bursts(reader);
    if (layer.bursts.empty() && layer.rate == 0.0f)
        reader.Fail({}, "emits nothing: give it \"bursts\" or a \"rate\"");
    if (reader.Has("shape")) {
        layer.shape = reader.Enum<Shape>(
            "shape", {{"Sphere", Shape::Sphere}, {"Cone", Shape::Cone}, {"Point", Shape::Point}});
    }
    layer.radius = reader.Float("radius", layer.radius, 0.0f, kMaxDistance);
    layer.coneAngle = reader.Float("coneAngle", layer.coneAngle);
    if (layer.coneAngle < 0.0f || layer.coneAngle >= 90.0f)
        reader.Fail("coneAngle", "must be from 0 to below 90 degrees");
    layer.fadeOut = reader.Bool("fadeOut", true);
    layer.endSize = reader.Float("endSize", 1.0f, 0.0f, kMaxSize);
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
