#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "game/assembly/EnemyMachineDefinition.h"

namespace Velkor {

/// The enemies of the levels as designers list them in "enemies/enemies.json": the main machine
/// of every level in level order, the small machines, and where they all stand. Each machine is
/// a file of its own in the same folder. Also the looks levels take turns in, from
/// "scene/environment_variants.json".
struct MatchStartData {
    static constexpr const char* kFile = "enemies/enemies.json";
    static constexpr const char* kFolder = "enemies";
    static constexpr const char* kVariantsFile = "scene/environment_variants.json";

    enum class Decor { Clouds, Hills };
    struct Variant {
        std::string name;  // what the level list calls it
        engine::Color skyTop{1.0f}, skyHorizon{1.0f}, skyBottom{1.0f};
        engine::Color fogColor{1.0f};
        float fogDensity = 0.0f;
        engine::Color groundColor{1.0f};
        Decor decor = Decor::Clouds;
        engine::Color decorColor{1.0f};
    };
    bool useLoadingHere = false;
    int loadingMaterialIndex = 0;
    glm::vec3 groundCentre{0.0f};
    glm::vec3 groundSize{1.0f};
    std::vector<Variant> variants;

    std::vector<EnemyMachineDefinition> enemiePrefabs;
    std::vector<EnemyMachineDefinition> smallEnemiesPrefabs;
    glm::vec2 spawnEnemiePoint{0.0f};
    std::vector<glm::vec2> smallEnemiesPoints;  // for a level that names no points of its own

    /// Reads the list and every machine it names; a bad one throws the AssetError naming the
    /// file and the field.
    [[nodiscard]] static MatchStartData Load(const std::filesystem::path& assetsFolder);
};

}  // namespace Velkor
