/*
 * Reads the environment JSON into an EnvironmentData. Load and Parse both end in FromDocument,
 * which takes the sky and fog from child readers and the lights from a list, one ReadLight call
 * per item. A bad field throws, so the caller gets a complete result or none.
 */
#include "game/scene/EnvironmentData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

// The error text in FromDocument spells this number out, so change both together.
constexpr size_t kMostLights = 4;
// Ranges of sane values: a light far brighter than the sun of the shipped scene, fog that hides
// everything within a world unit.
constexpr float kMostDegrees = 360.0f;
constexpr float kMostIntensity = 10.0f;
constexpr float kMostFogDensity = 10.0f;

EnvironmentData::Light ReadLight(const AssetReader& reader) {
    EnvironmentData::Light light;
    light.rotation = AssetValues::Vector3(reader, "rotation", kMostDegrees);
    light.color = AssetValues::HexColor(reader, "color");
    light.intensity = AssetValues::Number(reader, "intensity", 0.0f, kMostIntensity);
    return light;
}

EnvironmentData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, EnvironmentData::kFile);
    EnvironmentData data;
    const AssetReader sky = reader.Child("sky");
    data.skyTop = AssetValues::HexColor(sky, "top");
    data.skyHorizon = AssetValues::HexColor(sky, "horizon");
    data.skyBottom = AssetValues::HexColor(sky, "bottom");
    data.ambientLight = AssetValues::HexColor(reader, "ambientLight");
    const AssetReader fog = reader.Child("fog");
    data.fog = fog.Bool("enabled");
    // Colour and density are read whatever `enabled` says, so a scene with its fog off still needs
    // valid values for them.
    data.fogColor = AssetValues::HexColor(fog, "color");
    data.fogDensity = AssetValues::Number(fog, "density", 0.0f, kMostFogDensity);
    for (const AssetReader& light : reader.Items("lights")) data.lights.push_back(ReadLight(light));
    // Counted after the lights are read: a list of five valid lights fails here, while a bad field
    // in one of them is reported first.
    if (data.lights.size() > kMostLights) reader.Fail("lights", "at most 4 lights are drawn");
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

EnvironmentData EnvironmentData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

EnvironmentData EnvironmentData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
