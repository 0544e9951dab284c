#pragma once

#include <filesystem>
#include <string_view>

namespace Orvane {

/// The ad layer's tuning ("OrvaneConstants", "ads/OrvaneConstants.json"). Without the file an
/// empty asset stands in: every value 0.
class OrvaneCustomConstants {
public:
    static constexpr const char* kFile = "ads/OrvaneConstants.json";
    static constexpr const char* kResource = "OrvaneConstants";

    int InterstitialDelay = 0;  // whole seconds between two interstitials
    int BannerHeight = 0;       // height of the strip behind the banner, canvas units

    /// Reads `assetsFolder`/kFile, or the empty asset when it does not exist; a bad field throws
    /// the AssetError naming the file and the field.
    [[nodiscard]] static OrvaneCustomConstants Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static OrvaneCustomConstants Parse(std::string_view text);
};

}  // namespace Orvane
