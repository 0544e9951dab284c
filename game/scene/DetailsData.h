#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/assembly/DetailDefinition.h"
#include "game/assembly/DetailKinds.h"
#include "game/assembly/DetailsAsset.h"
#include "game/assembly/EnemyMachineDefinition.h"
#include "game/scene/DetailKindsTable.h"

namespace Velkor {

/// The details of the game, the detail set of every level and the first enemy machine, read once
/// from "details/details.json", "details/levels.json" and "enemies/enemy.json".
struct DetailsData {
    static constexpr const char* kDetailsFile = "details/details.json";
    static constexpr const char* kLevelsFile = "details/levels.json";
    static constexpr const char* kEnemyFile = "enemies/enemy.json";

    std::vector<DetailDefinition> details;
    DetailsAsset::LevelSets levels;
    EnemyMachineDefinition enemy;

    /// Reads the three files of `assetsFolder`, the details being of `kinds`; a bad one (a level
    /// naming an unknown detail, a level the enemy cannot carry) throws the AssetError naming the
    /// file and the field.
    [[nodiscard]] static DetailsData Load(const std::filesystem::path& assetsFolder,
                                          const DetailKinds& kinds = DetailKindsTable::Standard());
    /// The same from the three files' text.
    [[nodiscard]] static DetailsData Parse(std::string_view detailsText,
                                           std::string_view levelsText, std::string_view enemyText,
                                           const DetailKinds& kinds = DetailKindsTable::Standard());
};

}  // namespace Velkor
