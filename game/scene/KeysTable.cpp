#include "game/rewards/ActivateKeySystem.h"
#include "game/rewards/SpawnRandomKeySystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

void AddKeysSystems(const LevelStates& states, const GameSceneParts& parts) {
    using SceneStartup::AddSystem;
    using SceneStartup::After;
    const KeysSceneParts& keys = parts.keys;
    // The watcher first: the key is handed to it when placed. Its OnInit fills the counter; the
    // placing system only refreshes pictures and never raises the collected-key event, so the
    // order of the two cannot count a key nobody touched.
    auto* watcher = AddSystem<ActivateKeySystem>(*states.game, "ActivateKeySystem");
    watcher->_playerBallLayer = parts.details.ballLayerMask;
    watcher->tuning = keys.data->watcher;
    watcher->_keyCounterAnimator = keys.counterAnimator;
    watcher->_activeKey = keys.hasKey;
    watcher->_deactiveKey = keys.noKey;
    auto* placer = AddSystem<SpawnRandomKeySystem>(*states.game, "SpawnRandomKeySystem",
                                                   After<ActivateKeySystem>{});
    placer->_keyPrefab = keys.keyTemplate;
    // No display of its own to show: the element system shows the counter in the fight.
    placer->hasKey = keys.hasKey;
    placer->noKey = keys.noKey;
    for (engine::ui::Image* slot : keys.slots) {
        watcher->_keys.emplace_back(slot);
        placer->keysImages.emplace_back(slot);
    }
}

}  // namespace Velkor::BattleTables
