#include "game/assembly/CheckBallsSystem.h"
#include "game/assembly/CheckGunsSystem.h"
#include "game/battle/LoadEnemieSystem.h"
#include "game/battle/LoadEnvironmentSystem.h"
#include "game/battle/PrepareMovingSystem.h"
#include "game/battle/PrepareSceneSystem.h"
#include "game/battle/ShowingEnemieSystem.h"
#include "game/battle/StartGameSystem.h"
#include "game/scene/BattleTables.h"
#include "game/scene/DetailKindsTable.h"
#include "game/scene/LevelPlanSystem.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;
using SceneStartup::After;

void AddEnemyLoading(GameStateSetuper& drawing, const GameSceneParts& parts) {
    const MatchStartSceneParts& match = parts.matchStart;
    auto* enemies =
        AddSystem<LoadEnemieSystem>(drawing, "LoadEnemieSystem", After<LevelPlanSystem>{});
    enemies->SetEnemiePrefabs({match.enemieTemplates.begin(), match.enemieTemplates.end()});
    enemies->SetSmallEnemiesPrefabs(
        {match.smallEnemiesTemplates.begin(), match.smallEnemiesTemplates.end()});
    enemies->SetSpawnEnemiePoint(match.spawnEnemiePoint);
    enemies->SetSmallEnemiesPoints(
        {match.smallEnemiesPoints.begin(), match.smallEnemiesPoints.end()});
    enemies->machines = parts.machines;
}

namespace {

// Drawing: the level's look, the opponent's card and the start button, wired before the hull
// can reach every scene object.
void AddDrawingSystems(GameStateSetuper& drawing, const GameSceneParts& parts) {
    const MatchStartSceneParts& match = parts.matchStart;
    auto* look = AddSystem<LoadEnvironmentSystem>(drawing, "LoadEnvironmentSystem",
                                                  After<LevelPlanSystem>{});
    look->useLoadingHere = match.useLoadingHere;
    look->loadingMaterialIndex = match.loadingMaterialIndex;
    look->changingMaterialsDatas = match.changingMaterialsDatas;
    look->switchingObjects = match.switchingObjects;
    look->skyBoxes = match.skyBoxes;
    look->fogColor = match.fogColor;
    look->fogDensity = match.fogDensity;
    AddSystem<ShowingEnemieSystem>(drawing, "ShowingEnemieSystem", After<LoadEnemieSystem>{});
    auto* start = AddSystem<StartGameSystem>(drawing, "StartGameSystem");
    start->moneyCounterAnimator = parts.rewards.moneyCounterAnimator;
    start->detailKinds = &DetailKindsTable::Standard();
}

// Game, first of all: every later system of the fight reads the plane indices and the steering
// channels from its own first frame on.
void AddPreparation(GameStateSetuper& game, const GameSceneParts& parts) {
    auto* scene = AddSystem<PrepareSceneSystem>(game, "PrepareSceneSystem");
    scene->grounds = {parts.matchStart.grounds.begin(), parts.matchStart.grounds.end()};
    scene->planeToSpawn = &parts.drawingSurface->transform();
    AddSystem<PrepareMovingSystem>(game, "PrepareMovingSystem", After<PrepareSceneSystem>{});
    // The support check walks the welds made by the start button, so it comes after it.
    AddSystem<CheckBallsSystem>(game, "CheckBallsSystem", After<PrepareSceneSystem>{});
    AddSystem<CheckGunsSystem>(game, "CheckGunsSystem", After<PrepareSceneSystem>{});
}

}  // namespace

void AddMatchStartSystems(const LevelStates& states, const GameSceneParts& parts) {
    AddDrawingSystems(*states.drawing, parts);
    AddPreparation(*states.game, parts);
}

}  // namespace Velkor::BattleTables
