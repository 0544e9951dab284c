#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/framework/Database.h"
#include "game/rewards/DailyMission.h"

namespace Velkor {

/// The mission definitions; its first coin mission also supplies the coin pictures of every
/// coin reward.
class DailyMissionsDB : public Database<DailyMission> {
public:
    static constexpr const char* kFile = "rewards/daily_missions.json";

    /// The first definition whose key is `missionKey`, or nullptr.
    DailyMission* TryGetElementByKey(const std::string& missionKey);
    /// The first definition paying coins, or nullptr.
    const DailyMission* FirstCurrencyMission() const;

    /// Reads the definitions; a bad file, or one without a coin mission, throws the AssetError
    /// naming the file and the field.
    [[nodiscard]] static std::shared_ptr<DailyMissionsDB> Load(
        const std::filesystem::path& assetsFolder);
    [[nodiscard]] static std::shared_ptr<DailyMissionsDB> Parse(std::string_view text);
};

}  // namespace Velkor
