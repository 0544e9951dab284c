#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/assembly/DetailDefinition.h"
#include "game/assembly/DetailKinds.h"
#include "game/assembly/EnemyMachineDefinition.h"
#include "game/framework/AssetResult.h"

namespace Velkor {

/// Reads the detail data: the details themselves, the detail set of every level and the enemy
/// machine that carries the same set. Errors name the file and the field.
class DetailsAsset {
public:
    /// A detail set: the detail names in menu order, and the name levels call it by (unnamed
    /// sets are only drawn at random, for levels past the written list).
    struct LevelSet {
        std::string name;
        std::vector<std::string> itemsPrefabs;
    };
    using LevelSets = std::vector<LevelSet>;

    /// Every detail is of one of `kinds`, and gives that kind's own fields.
    [[nodiscard]] static AssetResult<std::vector<DetailDefinition>> ReadDetails(
        const std::filesystem::path& file, const DetailKinds& kinds);
    [[nodiscard]] static AssetResult<std::vector<DetailDefinition>> ParseDetails(
        std::string_view text, const std::string& fileName, const DetailKinds& kinds);

    /// Every name a level uses must be one of `details`.
    [[nodiscard]] static AssetResult<LevelSets> ReadLevels(
        const std::filesystem::path& file, const std::vector<DetailDefinition>& details);
    [[nodiscard]] static AssetResult<LevelSets> ParseLevels(
        std::string_view text, const std::string& fileName,
        const std::vector<DetailDefinition>& details);

    /// The places of each of `kinds` are read from the kind's own field of the file.
    [[nodiscard]] static AssetResult<EnemyMachineDefinition> ReadEnemy(
        const std::filesystem::path& file, const DetailKinds& kinds);
    [[nodiscard]] static AssetResult<EnemyMachineDefinition> ParseEnemy(std::string_view text,
                                                                        const std::string& fileName,
                                                                        const DetailKinds& kinds);

    /// The first enemy carries every level's set: an error (naming `levelsFile` and the level)
    /// when a set has more details of a mounted kind than `enemy` has mounting points for it.
    [[nodiscard]] static std::optional<AssetError> CheckEnemyMounting(
        const LevelSets& levels, const std::string& levelsFile,
        const std::vector<DetailDefinition>& details, const EnemyMachineDefinition& enemy);

    /// A level set has at most this many details: the menu shows two rows of four slots.
    static constexpr size_t kMaxDetailsPerLevel = 8;
};

}  // namespace Velkor
