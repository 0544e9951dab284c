#include "game/battle/CheckDistanceSystem.h"
#include "game/battle/ShowEnemieEmojiSystem.h"
#include "game/battle/ShowSmokeSystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;
using SceneStartup::After;

void AddBattleEffectsSystems(const LevelStates& states, const GameSceneParts& parts) {
    const BattleViewParts& view = parts.battleView;
    // After the distance rules have measured the frame (it reads who is near the ground).
    auto* smoke =
        AddSystem<ShowSmokeSystem>(*states.game, "ShowSmokeSystem", After<CheckDistanceSystem>{});
    for (engine::ParticleSystem* s : view.smoke) smoke->_smoke.emplace_back(s);
    smoke->rateOverTimer = view.data.smoke.rateOverTimer;
    smoke->_smokeOffset.assign(view.smoke.size(), view.data.smoke.offset);
    // Once the outcome is known.
    auto* emoji = AddSystem<ShowEnemieEmojiSystem>(*states.result, "ShowEnemieEmojiSystem");
    emoji->_emojePrefab = view.emojiBubble;
    emoji->_enemieLoseEmojis = view.losingFaces;
    emoji->_enemieWinEmojis = view.winningFaces;
}

}  // namespace Velkor::BattleTables
