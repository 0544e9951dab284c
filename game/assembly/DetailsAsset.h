#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/assembly/DetailDefinition.h"
#include "game/assembly/EnemyMachineDefinition.h"
#include "game/framework/AssetResult.h"

namespace Velkor {

/// Reads the detail data: the details themselves, the detail set of every level and the enemy
/// machine that carries the same set. Errors name the file and the field.
class DetailsAsset {
public:
    /// The level sets, each a list of detail names in menu order.
    using LevelSets = std::vector<std::vector<std::string>>;

    [[nodiscard]] static AssetResult<std::vector<DetailDefinition>> ReadDetails(
        const std::filesystem::path& file);
    [[nodiscard]] static AssetResult<std::vector<DetailDefinition>> ParseDetails(
        std::string_view text, const std::string& fileName);

    /// Every name a level uses must be one of `details`.
    [[nodiscard]] static AssetResult<LevelSets> ReadLevels(
        const std::filesystem::path& file, const std::vector<DetailDefinition>& details);
    [[nodiscard]] static AssetResult<LevelSets> ParseLevels(
        std::string_view text, const std::string& fileName,
        const std::vector<DetailDefinition>& details);

    [[nodiscard]] static AssetResult<EnemyMachineDefinition> ReadEnemy(
        const std::filesystem::path& file);
    [[nodiscard]] static AssetResult<EnemyMachineDefinition> ParseEnemy(
        std::string_view text, const std::string& fileName);

    /// A level set has at most this many details: the menu shows two rows of four slots.
    static constexpr size_t kMaxDetailsPerLevel = 8;
};

}  // namespace Velkor
