/*
 * Fills the enemy slots of the game data when the system starts. OnInit checks the scene lists,
 * picks the level, sizes the slot list and then spawns the main enemy into slot 0 and the small
 * ones into the slots after it. Slot s belongs to plane index s + 1, because index 0 is the
 * player's. A small enemy that cannot be spawned leaves its slot unset, so the others keep their
 * numbers.
 */
#include "game/battle/LoadEnemieSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Api.h"
#include "game/assembly/PlaneComponent.h"
#include "game/battle/PrepareMovingSystem.h"
#include "game/framework/ConfigurationError.h"

namespace Velkor {

namespace {
// Wraps an index into a list. The count must not be zero; CheckSetup has ruled that out before the
// spawns run.
size_t Slot(int index, size_t count) { return static_cast<size_t>(index) % count; }
}  // namespace

// With 3 templates, 4 won levels give 4 % 3 = 1. A count of -1 leaves the remainder -1, which
// becomes 2.
int LoadEnemieSystem::LevelIndex(int completedLevelCount, int templateCount) {
    if (templateCount <= 0) return 0;
    const int index = completedLevelCount % templateCount;
    return index < 0 ? index + templateCount : index;  // a corrupt negative count still cycles
}

void LoadEnemieSystem::OnInit() {
    CheckSetup();
    ChooseLevel();
    // The spawns write by slot, so the list must have its full size first: 3 small enemies need 4
    // slots. A negative count is clamped and leaves just the main enemy's slot.
    if (game)
        game->SetEnemiesPlanes(std::vector<engine::Ref<PlaneComponent>>(
            static_cast<size_t>(std::max(countOfSpawningEnemies, 0)) + 1));
    SpawnMainEnemie(player ? player->currentLevelIndex : 0);
    SpawnSmallEnemies();
}

void LoadEnemieSystem::CheckSetup() const {
    const char* where = "LoadEnemieSystem";
    if (_enemiePrefabs.empty()) throw ConfigurationError::MissingKey("_enemiePrefabs", where);
    if (countOfSpawningEnemies <= 0) return;
    if (_smallEnemiesPrefabs.empty())
        throw ConfigurationError::MissingKey("_smallEnemiesPrefabs", where);
    // The error names the first point that is lacking: 2 points for 3 enemies report index 2. Only
    // the length counts here; a null point passes and its enemy is skipped later.
    if (_smallEnemiesPoints.size() < static_cast<size_t>(countOfSpawningEnemies))
        throw ConfigurationError::MissingKey(
            "_smallEnemiesPoints[" + std::to_string(_smallEnemiesPoints.size()) + "]", where);
}

void LoadEnemieSystem::ChooseLevel() {
    if (!player) return;
    player->currentLevelIndex =
        LevelIndex(player->completedLevelCount, static_cast<int>(_enemiePrefabs.size()));
}

void LoadEnemieSystem::SpawnMainEnemie(int index) {
    const engine::GameObject* prefab = _enemiePrefabs[Slot(index, _enemiePrefabs.size())].get();
    const glm::vec3 at = _spawnEnemiePoint ? _spawnEnemiePoint->Position() : glm::vec3(0.0f);
    PlaneComponent* plane = prefab ? Spawn(*prefab, at, 1) : nullptr;
    if (game) game->enemiesPlanes()[0] = plane;
}

void LoadEnemieSystem::SpawnSmallEnemies() {
    for (int k = 0; k < countOfSpawningEnemies; ++k) {
        const engine::GameObject* prefab =
            _smallEnemiesPrefabs[Slot(k, _smallEnemiesPrefabs.size())].get();
        const engine::Transform* point = _smallEnemiesPoints[static_cast<size_t>(k)].get();
        if (!prefab || !point) continue;
        // The main enemy has plane index 1, so small enemy k = 0 gets index 2 and goes into slot
        // 1.
        PlaneComponent* plane = Spawn(*prefab, point->Position(), k + 2);
        if (!plane) continue;
        engine::Transform& root = plane->transform();
        root.SetLocalScale(root.LocalScale() * kSmallEnemyScale);
        if (game) game->enemiesPlanes()[static_cast<size_t>(k) + 1] = plane;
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
