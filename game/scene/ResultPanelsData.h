#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/scene/ChestPanelData.h"

namespace Velkor {

/// What designers tune on the win panel's reward chain ("rewards/result_panels.json").
struct ResultPanelsData {
    static constexpr const char* kFile = "rewards/result_panels.json";

    struct Multiplier {
        std::vector<float> angles;        // upper bounds of the zones, degrees, ascending
        std::vector<float> multiplyeers;  // one per zone
        float arrowPeriod = 2.0f;         // seconds of a whole swing, there and back
        float easingPowerToCenter = 2.0f;
        float rewardMultTextPunchScale = 1.5f;
        float timeToPunch = 0.3f;
        float timeToNormal = 0.3f;
        float delay = 0.5f;
        float btnBounceTime = 0.6f;
        float btnBouncePause = 0.4f;
    };

    float skinFillSeconds = 1.0f;
    Multiplier multiplier;
    ChestPanelData chests;  // from its own file

    /// A bad file throws the AssetError naming the file and the field, which stops start-up.
    [[nodiscard]] static ResultPanelsData Load(const std::filesystem::path& assetsFolder);
    [[nodiscard]] static ResultPanelsData Parse(std::string_view text);
};

}  // namespace Velkor
