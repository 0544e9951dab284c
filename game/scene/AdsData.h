#pragma once

#include <filesystem>
#include <optional>

#include "game/ads/GameInfos.h"
#include "game/ads/OrvaneCustomConstants.h"

namespace Velkor {

/// The advertising layer's data: the settings (none when "ads/OrvaneSettings.json" is missing:
/// then the game has no ad provider) and the constants (the empty asset when missing).
struct AdsData {
    std::optional<Orvane::GameInfos> settings;
    Orvane::OrvaneCustomConstants constants;

    /// Reads both files of `assetsFolder`; a bad one throws the AssetError naming its field.
    [[nodiscard]] static AdsData Load(const std::filesystem::path& assetsFolder);
};

}  // namespace Velkor
