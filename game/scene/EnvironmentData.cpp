#include "game/scene/EnvironmentData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

constexpr size_t kMostLights = 4;

EnvironmentData::Light ReadLight(const AssetReader& reader) {
    EnvironmentData::Light light;
    light.rotation = AssetValues::Vector3(reader, "rotation");
    light.color = AssetValues::HexColor(reader, "color");
    light.intensity = reader.Float("intensity");
    if (light.intensity < 0.0f) reader.Fail("intensity", "must not be negative");
    return light;
}

}  // namespace

EnvironmentData EnvironmentData::Load(const std::filesystem::path& assetsFolder) {
    const nlohmann::json json = AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow();
    const AssetReader reader(json, kFile);
    EnvironmentData data;
    const AssetReader sky = reader.Child("sky");
    data.skyTop = AssetValues::HexColor(sky, "top");
    data.skyHorizon = AssetValues::HexColor(sky, "horizon");
    data.skyBottom = AssetValues::HexColor(sky, "bottom");
    data.ambientLight = AssetValues::HexColor(reader, "ambientLight");
    const AssetReader fog = reader.Child("fog");
    data.fog = fog.Bool("enabled");
    data.fogColor = AssetValues::HexColor(fog, "color");
    data.fogDensity = fog.Float("density");
    if (data.fogDensity < 0.0f) fog.Fail("density", "must not be negative");
    for (const AssetReader& light : reader.Items("lights")) data.lights.push_back(ReadLight(light));
    if (data.lights.size() > kMostLights) reader.Fail("lights", "at most 4 lights are drawn");
    reader.RejectUnknownFields();
    return data;
}

}  // namespace Velkor
