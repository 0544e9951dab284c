#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/LevelPlan.h"

namespace Velkor {

class PlaneComponent;

/// Brings the level's enemies into the scene, as its plan names them: the main enemy and the
/// small enemies beside it, shrunk a little, at the plan's points or else the scene's. They become
/// `GameData.enemiesPlanes`, main enemy first.
class LoadEnemieSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    // Scene set-up.
    void SetEnemiePrefabs(std::vector<engine::Ref<engine::GameObject>> prefabs) {
        _enemiePrefabs = std::move(prefabs);
    }
    void SetSmallEnemiesPrefabs(std::vector<engine::Ref<engine::GameObject>> prefabs) {
        _smallEnemiesPrefabs = std::move(prefabs);
    }
    void SetSpawnEnemiePoint(engine::Transform* point) { _spawnEnemiePoint = point; }
    void SetSmallEnemiesPoints(std::vector<engine::Ref<engine::Transform>> points) {
        _smallEnemiesPoints = std::move(points);
    }

    engine::Ref<engine::Transform> machines;  // holder of the machines of the level, if any

    static constexpr float kSmallEnemyScale = 0.8f;

private:
    /// Stops start-up when the scene cannot give the level its enemies.
    void CheckSetup(const LevelPlan& plan) const;
    void ChooseLevel(const LevelPlan& plan);
    void SpawnMainEnemie(int index);
    void SpawnSmallEnemies(const LevelPlan& plan);
    /// Where small enemy `slot` starts; null when the scene has no point for it.
    std::optional<glm::vec3> SmallEnemiePoint(const LevelPlan& plan, size_t slot) const;
    PlaneComponent* Spawn(const engine::GameObject& prefab, glm::vec3 position, int planeIndex);

    std::vector<engine::Ref<engine::GameObject>> _enemiePrefabs;
    std::vector<engine::Ref<engine::GameObject>> _smallEnemiesPrefabs;
    engine::Ref<engine::Transform> _spawnEnemiePoint;
    std::vector<engine::Ref<engine::Transform>> _smallEnemiesPoints;
};

}  // namespace Velkor
