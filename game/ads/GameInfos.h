#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "game/ads/GameConfiguration.h"

namespace Orvane {

/// Which platform's entry of the settings the ad provider uses.
enum class EConfigurationType { Android, Other };

/// The ad settings ("OrvaneSettings"): one GameConfiguration per platform, as designers fill
/// them in "ads/OrvaneSettings.json".
class GameInfos {
public:
    static constexpr const char* kFile = "ads/OrvaneSettings.json";
    static constexpr const char* kResource = "OrvaneSettings";

    GameConfiguration Android;
    GameConfiguration Other;

    const GameConfiguration& Configuration(EConfigurationType type) const {
        return type == EConfigurationType::Android ? Android : Other;
    }

    /// Reads `assetsFolder`/kFile: none when the file does not exist (the game then has no ad
    /// provider); a file that cannot be read or a bad field throws the AssetError naming it.
    [[nodiscard]] static std::optional<GameInfos> Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static GameInfos Parse(std::string_view text);
};

}  // namespace Orvane
