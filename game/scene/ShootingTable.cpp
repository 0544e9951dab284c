#include "game/battle/ArmingCountdownSystem.h"
#include "game/battle/BallBreakingSystem.h"
#include "game/battle/ExplosionSystem.h"
#include "game/battle/ShootingSystem.h"
#include "game/framework/VFXPoolSystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;
using SceneStartup::After;

void AddShootingSystems(const LevelStates& states, const GameSceneParts& parts) {
    GameStateSetuper& game = *states.game;
    const ShootingSceneParts& shooting = parts.shooting;
    const ShootingData& data = *shooting.data;
    // The effect rings first: a hit from the first frame on plays its effect.
    AddSystem<VFXPoolSystem>(game, "VFXPoolSystem")->vFXDatas = data.effects;
    // Reads the guns of every machine: after the enemies are loaded and the details placed.
    auto* guns = AddSystem<ShootingSystem>(game, "ShootingSystem", After<VFXPoolSystem>{});
    guns->bulletPrefab = shooting.bulletTemplate;
    guns->tuning = data.bullets.guns;
    // The enemies' damage comes with the level's plan.
    guns->playersMat = shooting.playerBullets;
    guns->enemiesMat = shooting.enemyBullets;
    // Shows the arming time the guns count.
    auto* countdown =
        AddSystem<ArmingCountdownSystem>(game, "ArmingCountdownSystem", After<ShootingSystem>{});
    countdown->shooting = guns;
    if (const GameUIScreen* screen = parts.flight.screen) {
        countdown->banner = screen->ArmingBanner();
        countdown->text = screen->ArmingText();
    }
    // Thrown wherever a ball breaks.
    auto* fragments =
        AddSystem<BallBreakingSystem>(game, "BallBreakingSystem", After<VFXPoolSystem>{});
    fragments->_breakingBallPrefab = shooting.fragmentsTemplate;
    fragments->tuning = data.fragments.breaking;
    fragments->_playerMallMat = shooting.playerFragments;
    fragments->_enemieBallMat = shooting.enemyFragments;
    // Listens to the pilots' explosions before anything else can raise one.
    AddSystem<ExplosionSystem>(game, "ExplosionSystem");
}

}  // namespace Velkor::BattleTables
