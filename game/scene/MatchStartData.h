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

    /// One kind of decor of a look: `count` pieces of a kind that EnvironmentDecorBuilder
    /// knows, spread over a box behind the fight. Heights are above the ground's top, depths
    /// along the camera's view from the fight's plane (positive: behind it).
    struct Decor {
        std::string kind;
        engine::Color color{1.0f};
        int count = 1;
        glm::vec2 size{1.0f, 1.0f};       // smallest and largest piece, world units
        float flatness = 1.0f;            // a piece's height over its width
        glm::vec2 height{0.0f, 0.0f};     // lowest and highest
        glm::vec2 depth{20.0f, 20.0f};    // nearest and farthest
        glm::vec2 across{-50.0f, 50.0f};  // leftmost and rightmost, from the ground's centre
        glm::vec3 velocity{0.0f};         // drift, fall or wind, units per second
        float period = 0.0f;              // seconds of one twinkle, swell or flake's life
        float amplitude = 0.0f;           // height of a swell, units
        float follow = 0.0f;              // how much it keeps up with the camera sideways, 0-1
    };
    struct Variant {
        std::string name;  // what the level list calls it
        engine::Color skyTop{1.0f}, skyHorizon{1.0f}, skyBottom{1.0f};
        engine::Color fogColor{1.0f};
        float fogDensity = 0.0f;
        engine::Color groundColor{1.0f};
        std::vector<Decor> decor;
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
    /// The looks alone, from the text of kVariantsFile, into `data`; a bad field throws the
    /// AssetError naming it.
    static void ParseVariants(std::string_view text, MatchStartData& data);
};

}  // namespace Velkor
