#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/assembly/EnemyMachineDefinition.h"

namespace Velkor {

/// The enemies of the levels as designers list them in "enemies/enemies.json": the main machine
/// of every level in level order, the small machines, and where they all stand. Each machine is
/// a file of its own in the same folder.
struct MatchStartData {
    static constexpr const char* kFile = "enemies/enemies.json";
    static constexpr const char* kFolder = "enemies";

    std::vector<EnemyMachineDefinition> enemiePrefabs;
    std::vector<EnemyMachineDefinition> smallEnemiesPrefabs;
    glm::vec2 spawnEnemiePoint{0.0f};
    std::vector<glm::vec2> smallEnemiesPoints;
    int countOfSpawningEnemies = 3;

    /// Reads the list and every machine it names; a bad one throws the AssetError naming the
    /// file and the field.
    [[nodiscard]] static MatchStartData Load(const std::filesystem::path& assetsFolder);
};

}  // namespace Velkor
