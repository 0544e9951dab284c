/*
 * Builds the ad constants from JSON. Load and Parse both end in FromDocument, so a file and a
 * plain string go through the same field reads and the same rejection of unknown fields.
 */
#include "game/ads/OrvaneCustomConstants.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"

namespace Orvane {

namespace {

constexpr int kMostDelay = 24 * 60 * 60;  // a day
constexpr int kMostBannerHeight = 1920;   // the reference screen's height

OrvaneCustomConstants FromDocument(const nlohmann::json& json) {
    const Velkor::AssetReader reader(json, OrvaneCustomConstants::kFile);
    OrvaneCustomConstants constants;
    constants.InterstitialDelay = reader.Int("InterstitialDelay", 0, 0, kMostDelay);
    constants.BannerHeight = reader.Int("BannerHeight", 0, 0, kMostBannerHeight);
    reader.RejectUnknownFields();
    return constants;
}

}  // namespace

OrvaneCustomConstants OrvaneCustomConstants::Load(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path file = assetsFolder / kFile;
    std::error_code error;
    // The error_code overload does not throw on a failed lookup but returns false, so a path that
    // cannot be queried also yields the zero defaults.
    if (!std::filesystem::exists(file, error)) return {};
    return FromDocument(Velkor::AssetLoader::ReadJson(file).ValueOrThrow());
}

OrvaneCustomConstants OrvaneCustomConstants::Parse(std::string_view text) {
    return FromDocument(Velkor::AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Orvane
