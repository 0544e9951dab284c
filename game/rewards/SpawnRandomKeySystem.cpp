/*
 * Puts the level's key into the scene, hands it to ActivateKeySystem and paints the key pictures
 * by the number owned. On a level whose plan has no key it only writes the log line, so the key
 * display is left untouched.
 */
#include "game/rewards/SpawnRandomKeySystem.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "game/framework/Bootstrap.h"
#include "game/rewards/ActivateKeySystem.h"

namespace Velkor {

void SpawnRandomKeySystem::OnInit() {
    engine::Log::WarningF("Keys already recieved on the level: {0}",
                          player->LevelRewardInfo.KeysCount);
    const LevelPlan::Key& key = game->Plan().key;
    if (!key.liesHere) return;
    // A key already counted on this level is not placed again, but the pictures below are still
    // refreshed.
    if (player->LevelRewardInfo.KeysCount <= 0) Spawn(key.position);
    RefreshKeysImgs();
}

void SpawnRandomKeySystem::Spawn(glm::vec3 at) {
    const engine::GameObject* prefab = _keyPrefab.get();
    if (!prefab) return;
    engine::GameObject* copy = engine::Instantiate(*prefab, at, prefab->transform().Rotation());
    copy->SetActive(true);
    spawnedKey = copy;
    _key = copy->GetComponent<KeyComponent>();
    Bootstrap::GetSystem<ActivateKeySystem>()->SetKey(_key.get());
}

void SpawnRandomKeySystem::RefreshKeysImgs() {
    if (engine::GameObject* display = showKeyAnimator.get()) display->SetActive(true);
    const int owned = ActivateKeySystem::OwnedKeys(*player);
    // With two keys owned and three images, indices 0 and 1 get hasKey and index 2 gets noKey.
    for (std::size_t i = 0; i < keysImages.size(); ++i) {
        if (engine::ui::Image* image = keysImages[i].get())
            image->SetSprite(static_cast<int>(i) < owned ? hasKey : noKey);
    }
}

}  // namespace Velkor
