/*
 * Turns the shop's JSON into a ShopData, holding its values to the limits below. Load takes the
 * text from a folder and Parse from memory; both end in FromDocument, so the same limits apply. A
 * read or parse that fails leaves through ValueOrThrow before any field is looked at.
 */
#include "game/scene/ShopData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

constexpr int kMostItemsPerPage = 9;  // three rows of three fill a page
constexpr int kMostVideoCoins = 1000000;
constexpr float kMostCameraDistance = 100.0f;
constexpr int kMostPicturePixels = 2048;

ShopData::PreviewCamera ReadCamera(const AssetReader& reader) {
    ShopData::PreviewCamera camera;
    camera.position = AssetValues::Vector3(reader, "position", kMostCameraDistance);
    // A perspective view needs an angle above 0 and below 180 degrees.
    camera.fieldOfView = AssetValues::Number(reader, "fieldOfView", 1.0f, 170.0f);
    camera.pictureSize = {AssetValues::Integer(reader, "pictureWidth", 1, kMostPicturePixels),
                          AssetValues::Integer(reader, "pictureHeight", 1, kMostPicturePixels)};
    return camera;
}

ShopData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, ShopData::kFile);
    ShopData data;
    data.itemsPerPage = AssetValues::Integer(reader, "itemsPerPage", 1, kMostItemsPerPage);
    data.videoCoins = AssetValues::Integer(reader, "videoCoins", 1, kMostVideoCoins);
    data.previewCamera = ReadCamera(reader.Child("previewCamera"));
    // Comes after the reads, so a new field has to be read above this line.
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

ShopData ShopData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

ShopData ShopData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
