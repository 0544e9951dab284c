#include "game/scene/DrawingSurfaceData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

glm::vec2 PositiveSize(const AssetReader& reader, std::string_view name) {
    const glm::vec2 size = AssetValues::Vector2(reader, name);
    if (size.x <= 0.0f || size.y <= 0.0f) reader.Fail(name, "both sides must be above 0");
    return size;
}

DrawingSurfaceData::CameraFraming ReadCamera(const AssetReader& reader) {
    DrawingSurfaceData::CameraFraming camera;
    camera.position = AssetValues::Vector3(reader, "position");
    camera.rotation = AssetValues::Vector3(reader, "rotation");
    camera.fieldOfView = AssetValues::Positive(reader, "fieldOfView");
    if (camera.fieldOfView >= 180.0f) reader.Fail("fieldOfView", "must be below 180");
    camera.designResolution = PositiveSize(reader, "designResolution");
    return camera;
}

DrawingSurfaceData::Surface ReadSurface(const AssetReader& reader) {
    DrawingSurfaceData::Surface surface;
    surface.centre = AssetValues::Vector3(reader, "centre");
    surface.size = PositiveSize(reader, "size");
    surface.thickness = AssetValues::Positive(reader, "thickness");
    surface.color = AssetValues::HexColor(reader, "color");
    surface.layer = AssetValues::Layer(reader, "layer");
    return surface;
}

}  // namespace

DrawingSurfaceData DrawingSurfaceData::Load(const std::filesystem::path& assetsFolder) {
    const nlohmann::json json = AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow();
    const AssetReader reader(json, kFile);
    DrawingSurfaceData data;
    data.camera = ReadCamera(reader.Child("camera"));
    data.surface = ReadSurface(reader.Child("surface"));
    reader.RejectUnknownFields();
    return data;
}

}  // namespace Velkor
