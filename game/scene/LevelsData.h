#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/framework/LevelPlan.h"
#include "game/scene/EnemyProfilesData.h"

namespace Velkor {

struct AssemblyData;
struct DetailsData;
struct FlightData;
struct KeysData;
struct MatchStartData;
struct ShootingData;

/// The campaign as designers write it in "levels/levels.json": one entry per level, in order,
/// naming its main and small enemies, detail set, look, scene objects, key and opponent label,
/// and optionally its ink, the small enemies' start points, the enemies' flight and the balls'
/// hit points. Levels past the written ones replay the written levels from `loopFrom` on, in
/// turn, under an opponent's name drawn from the level's number, so a level number always means
/// the same level.
struct LevelsData {
    static constexpr const char* kFile = "levels/levels.json";

    /// What a level may name, and the values a level keeps unless it says otherwise.
    struct Catalogue {
        // By the name of a mounted kind of detail (guns, chainsaws).
        using KindCounts = std::map<std::string, std::size_t, std::less<>>;
        struct Machine {
            std::string name;
            KindCounts mountingPoints;
        };
        struct DetailSet {
            std::string name;    // empty: drawn only past the written levels
            KindCounts mounted;  // its details of each mounted kind
        };
        struct SceneObject {
            std::string name;
            glm::vec2 position{0.0f};  // its usual place, from the surface's centre
        };
        std::vector<Machine> enemies;
        std::vector<std::string> smallEnemies;
        std::size_t smallEnemyPoints = 0;  // places the scene has for small enemies
        std::vector<DetailSet> detailSets;
        std::vector<std::string> looks;
        std::vector<SceneObject> sceneObjects;
        glm::vec3 keyPosition{0.0f};
        int ink = LevelPlan{}.ink;               // ball budget of a level that names none
        LevelPlan::EnemyFlight enemyFlight;      // the scene's usual flight
        LevelPlan::BallHitPoints ballHitPoints;  // and hit points
        // Each enemy's flight and hit points; without LoadProfiles, every enemy flies by the
        // usual ones.
        EnemyProfilesData profiles;

        /// Reads the enemies' profiles under `assetsFolder` over the usual flight and hit points.
        void LoadProfiles(const std::filesystem::path& assetsFolder);

        /// The names and values of the scene's other data.
        [[nodiscard]] static Catalogue Of(const MatchStartData& matchStart,
                                          const DetailsData& details, const AssemblyData& assembly,
                                          const KeysData& keys, const FlightData& flight,
                                          const ShootingData& shooting);
    };

    Catalogue catalogue;
    std::vector<LevelPlan> levels;  // the written levels, level 1 first
    int loopFrom = 1;               // first written level that the later levels replay

    /// The plan of level `number` (1 for a new player; below 1 reads as 1).
    [[nodiscard]] LevelPlan PlanFor(int number) const;

    /// Reads `assetsFolder`/kFile against `catalogue`; a bad field, or a name the catalogue does
    /// not know, throws the AssetError naming the file and the field.
    [[nodiscard]] static LevelsData Load(const std::filesystem::path& assetsFolder,
                                         Catalogue catalogue);
    /// The same from the file's text.
    [[nodiscard]] static LevelsData Parse(std::string_view text, Catalogue catalogue);

private:
    LevelPlan LaterLevel(int number) const;
};

}  // namespace Velkor
