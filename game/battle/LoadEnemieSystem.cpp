/*
 * Turns the level's plan into enemy machines and files them in the game's enemies list. The main
 * enemy takes slot 0 and plane index 1; small enemy k takes slot k + 1 and index k + 2. CheckSetup
 * must run first, because the spawning methods index the prefab lists without range checks of
 * their own.
 */
#include "game/battle/LoadEnemieSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Api.h"
#include "game/battle/PrepareMovingSystem.h"
#include "game/framework/ConfigurationError.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void LoadEnemieSystem::OnInit() {
    const LevelPlan& plan = game->Plan();
    CheckSetup(plan);
    ChooseLevel(plan);
    // All slots exist, empty, before spawning, so a machine that cannot be made leaves a null slot
    // and the others keep their numbers.
    game->SetEnemiesPlanes(std::vector<engine::Ref<PlaneComponent>>(plan.smallEnemies.size() + 1));
    SpawnMainEnemie(plan.enemy);
    SpawnSmallEnemies(plan);
}

void LoadEnemieSystem::CheckSetup(const LevelPlan& plan) const {
    const char* where = "LoadEnemieSystem";
    // Throws, so the first gap found ends the check; the key reads like "_enemiePrefabs[3]".
    const auto missing = [&](const std::string& field, size_t index) {
        throw ConfigurationError::MissingKey(field + "[" + std::to_string(index) + "]", where);
    };
    if (_enemiePrefabs.empty()) throw ConfigurationError::MissingKey("_enemiePrefabs", where);
    // A negative index is reported as 0, since casting it to size_t would name a huge one.
    if (plan.enemy < 0 || static_cast<size_t>(plan.enemy) >= _enemiePrefabs.size())
        missing("_enemiePrefabs", static_cast<size_t>(std::max(plan.enemy, 0)));
    // The scene's points are counted only when the plan gives none.
    if (plan.smallEnemyPoints.empty() && _smallEnemiesPoints.size() < plan.smallEnemies.size())
        missing("_smallEnemiesPoints", _smallEnemiesPoints.size());
    for (const int small : plan.smallEnemies) {
        if (small < 0 || static_cast<size_t>(small) >= _smallEnemiesPrefabs.size())
            missing("_smallEnemiesPrefabs", static_cast<size_t>(std::max(small, 0)));
    }
}

void LoadEnemieSystem::ChooseLevel(const LevelPlan& plan) {
    if (player) player->currentLevelIndex = plan.enemy;
}

void LoadEnemieSystem::SpawnMainEnemie(int index) {
    const engine::GameObject* prefab = _enemiePrefabs[static_cast<size_t>(index)].get();
    const glm::vec3 at = _spawnEnemiePoint ? _spawnEnemiePoint->Position() : glm::vec3(0.0f);
    PlaneComponent* plane = prefab ? Spawn(*prefab, at, 1) : nullptr;
    game->enemiesPlanes()[0] = plane;
}

std::optional<glm::vec3> LoadEnemieSystem::SmallEnemiePoint(const LevelPlan& plan,
                                                            size_t slot) const {
    // Plan points are flat, at z 0. With two of them and three small enemies, slots 0 and 1 use
    // the plan and slot 2 the scene's third point, if set.
    if (slot < plan.smallEnemyPoints.size()) return glm::vec3(plan.smallEnemyPoints[slot], 0.0f);
    if (slot >= _smallEnemiesPoints.size() || !_smallEnemiesPoints[slot]) return std::nullopt;
    return _smallEnemiesPoints[slot]->Position();
}

void LoadEnemieSystem::SpawnSmallEnemies(const LevelPlan& plan) {
    const std::vector<int>& templates = plan.smallEnemies;
    for (size_t k = 0; k < templates.size(); ++k) {
        const engine::GameObject* prefab =
            _smallEnemiesPrefabs[static_cast<size_t>(templates[k])].get();
        const std::optional<glm::vec3> point = SmallEnemiePoint(plan, k);
        // Skipping does not shift later enemies: their slot and index come from k.
        if (!prefab || !point) continue;
        PlaneComponent* plane = Spawn(*prefab, *point, static_cast<int>(k) + 2);
        if (!plane) continue;
        engine::Transform& root = plane->transform();
        // Relative to the template's own scale: 1.5 becomes 1.2.
        root.SetLocalScale(root.LocalScale() * kSmallEnemyScale);
        game->enemiesPlanes()[k + 1] = plane;
    }
}

PlaneComponent* LoadEnemieSystem::Spawn(const engine::GameObject& prefab, glm::vec3 position,
                                        int planeIndex) {
    engine::GameObject* copy = engine::Instantiate(prefab, machines.get());
    copy->SetName(prefab.Name());  // the machine's own name, as its file gives it
    copy->transform().SetPosition(position);
    copy->SetActive(true);
    auto* plane = copy->GetComponent<PlaneComponent>();
    if (!plane) {
        engine::Log::ErrorF("The enemy template {0} has no machine record", prefab.Name());
        return nullptr;
    }
    // The pilot, balls and propellers learn the index too: from its first frame the pilot must
    // know its own hull, which it stands on.
    PrepareMovingSystem::SetPlaneIndex(*plane, planeIndex);
    return plane;
}

}  // namespace Velkor
