/*
 * Turns the drawing surface's JSON into checked settings for the camera and the surface. Load
 * starts from a file and Parse from text, and both pass the document to FromDocument, which reads
 * the two sections with a limit on each number. A document that can't be read throws before any
 * field is looked at.
 */
#include "game/scene/DrawingSurfaceData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

// Ranges of sane values, far beyond any framing of a surface about 10 by 8 world units.
constexpr float kMostDistance = 1000.0f;
constexpr float kMostDegrees = 360.0f;
constexpr float kMostResolution = 16384.0f;  // pixels
constexpr float kMostSurfaceSize = 100.0f;
constexpr float kMostThickness = 10.0f;

DrawingSurfaceData::CameraFraming ReadCamera(const AssetReader& reader) {
    DrawingSurfaceData::CameraFraming camera;
    camera.position = AssetValues::Vector3(reader, "position", kMostDistance);
    camera.rotation = AssetValues::Vector3(reader, "rotation", kMostDegrees);
    camera.fieldOfView = AssetValues::Positive(reader, "fieldOfView", 180.0f);
    // At 180 degrees the tangent of half the angle has no finite value and a perspective view
    // breaks down, so the limit itself is refused: 179 passes this check, 180 fails it.
    if (camera.fieldOfView >= 180.0f) reader.Fail("fieldOfView", "must be below 180");
    camera.designResolution =
        AssetValues::PositiveVector2(reader, "designResolution", kMostResolution);
    return camera;
}

DrawingSurfaceData::Surface ReadSurface(const AssetReader& reader) {
    DrawingSurfaceData::Surface surface;
    surface.centre = AssetValues::Vector3(reader, "centre", kMostDistance);
    surface.size = AssetValues::PositiveVector2(reader, "size", kMostSurfaceSize);
    surface.thickness = AssetValues::Positive(reader, "thickness", kMostThickness);
    surface.color = AssetValues::HexColor(reader, "color");
    surface.layer = AssetValues::Layer(reader, "layer");
    return surface;
}

DrawingSurfaceData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, DrawingSurfaceData::kFile);
    DrawingSurfaceData data;
    data.camera = ReadCamera(reader.Child("camera"));
    data.surface = ReadSurface(reader.Child("surface"));
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

DrawingSurfaceData DrawingSurfaceData::Load(const std::filesystem::path& assetsFolder) {
    // The temporary document lives until this whole expression ends, and the result holds plain
    // values only, so nothing in it points back into the JSON.
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

DrawingSurfaceData DrawingSurfaceData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
