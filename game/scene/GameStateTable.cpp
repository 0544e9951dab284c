// The game scene's state table, read top to bottom: each state with its screen, the changes it
// allows, and its systems in the order they run (OnInit on entry, then OnUpdate every frame and
// OnFixedUpdate every physics step, in this order). A system class appears once in the scene.
#include "game/scene/GameStateTable.h"

#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/CheckDraggingItemSystem.h"
#include "game/assembly/CheckObjectsConnectionSystem.h"
#include "game/assembly/CreateObjectsOnPlaneSystem.h"
#include "game/assembly/DrawingSystem.h"
#include "game/assembly/FinishDrawingSystem.h"
#include "game/assembly/FreezeDrawingSystem.h"
#include "game/assembly/HUDSystem.h"
#include "game/assembly/ShowUsedBallsSystem.h"
#include "game/battle/LoadEnemieSystem.h"
#include "game/framework/UIElementSystem.h"
#include "game/scene/AdsTable.h"
#include "game/scene/BattleTables.h"
#include "game/scene/LevelPlanSystem.h"
#include "game/scene/LevelTitleSystem.h"
#include "game/scene/MissionsTable.h"
#include "game/scene/RewardsTable.h"
#include "game/scene/SceneStartup.h"
#include "game/scene/SettingsTable.h"
#include "game/scene/ShopTable.h"
#include "game/scene/SkinsTable.h"
#include "game/scene/TutorialsTable.h"

namespace Velkor {

namespace {

using E = EGamestate;
using SceneStartup::AddState;
using SceneStartup::AddSystem;
using SceneStartup::After;

// Drawing the hull and joining the scene objects to it.
void AddAssemblySystems(GameStateSetuper& drawing, const GameSceneParts& parts) {
    const AssemblySceneParts& assembly = parts.assembly;
    // Creates the player's machine record and places the pilot, the feet and any propeller
    // stand of the level on the surface.
    auto* objects = AddSystem<CreateObjectsOnPlaneSystem>(drawing, "CreateObjectsOnPlaneSystem",
                                                          After<LevelPlanSystem>{});
    objects->spawningObjects = assembly.spawningObjects;
    objects->surface = &parts.drawingSurface->transform();
    objects->SetCharacterModel(assembly.pilotModel);
    // Fills the pool of balls; the level's ball budget is its size.
    auto* pool =
        AddSystem<BallsPoolSystem>(drawing, "BallsPoolSystem", After<CreateObjectsOnPlaneSystem>{});
    pool->SetPrefab(parts.ballTemplate);
    pool->SetMaxNumOnScreen(assembly.poolSize);
    pool->SetCheckCloseStep(assembly.weldReach);
    // Strokes into balls. The rays look for the surface's own layer: balls already drawn lie in
    // front of it and must not stop a stroke that crosses them.
    auto* strokes = AddSystem<DrawingSystem>(drawing, "DrawingSystem",
                                             After<CreateObjectsOnPlaneSystem, BallsPoolSystem>{});
    strokes->mainCamera = parts.camera;
    strokes->planeToSpawn = &parts.drawingSurface->transform();
    strokes->line = assembly.line;
    strokes->ballsPool = pool;
    AddSystem<FreezeDrawingSystem>(drawing, "FreezeDrawingSystem");
    AddSystem<FinishDrawingSystem>(drawing, "FinishDrawingSystem");
    AddSystem<ShowUsedBallsSystem>(drawing, "ShowUsedBallsSystem");
    // Subscribes to the draw event after the scene objects' zone test, so that it shows the
    // flags of the same event.
    auto* markers = AddSystem<CheckObjectsConnectionSystem>(drawing, "CheckObjectsConnectionSystem",
                                                            After<CreateObjectsOnPlaneSystem>{});
    markers->mainCamera = parts.camera;
    markers->markerTemplate = assembly.markerTemplate;
}

// The details menu and dragging details onto the hull.
void AddDetailSystems(GameStateSetuper& drawing, const GameSceneParts& parts) {
    // The level's enemies: the menu fits the main one with the same details.
    BattleTables::AddEnemyLoading(drawing, parts);
    // The slots listen from their start step, before the menu fills up in its OnInit.
    auto* hud = AddSystem<HUDSystem>(drawing, "HUDSystem");
    hud->slotPrefab = parts.details.slotTemplate;
    hud->dragLayer = &parts.drawing.screen->screen->transform();
    AddSystem<AddingItemMenuSystem>(drawing, "AddingItemMenuSystem",
                                    After<LoadEnemieSystem, HUDSystem>{})
        ->itemsPrefabsVariations = parts.details.variations;
    // Counts the details the menu chose.
    auto* placing = AddSystem<CheckDraggingItemSystem>(drawing, "CheckDraggingItemSystem",
                                                       After<AddingItemMenuSystem>{});
    placing->ballLayer = parts.details.ballLayerMask;
    placing->mainCamera = parts.camera;
    placing->menuArea = parts.drawing.screen->ItemsContainer()
                            ->gameObject()
                            ->GetComponent<engine::ui::RectTransform>();
}

// The HUD: the balance, the restart button and the key counter (which slides in for a moment
// at the start of the fight and when a key is found). The drawing state opens with the scene's
// own state of each: the balance and the restart button on, the key counter off.
void AddHudSystem(GameStateSetuper& drawing, const GameSceneParts& parts) {
    Screens::ConnectHud(*AddSystem<UIElementSystem>(drawing, "UIElementSystem"), parts.hud);
}

// Drawing: the player draws the hull, joins the pilot and the feet to it, then drags the details
// onto it (details and drawing share this state). Its screen is the drawing screen, with the
// menu over it. The start button leads to Game, the menu's shop button to Shop.
GameStateSetuper& AddDrawingState(engine::Transform& states, const GameSceneParts& parts) {
    GameStateSetuper& drawing = AddState(states, E::Drawing, {E::Game, E::Shop});
    drawing.useAdditionalScreens = true;
    drawing.additionalScreens = {E::Menu};

    // The level's plan: every system that sets the level up reads it, and says so below.
    AddSystem<LevelPlanSystem>(drawing, "LevelPlanSystem")->levels = parts.levels;
    AddSystem<LevelTitleSystem>(drawing, "LevelTitleSystem", After<LevelPlanSystem>{})->levelTitle =
        parts.drawing.levelTitle;
    AddHudSystem(drawing, parts);

    AddAssemblySystems(drawing, parts);
    // The menu unlocks once the hull reaches every check point.
    AddDetailSystems(drawing, parts);
    return drawing;
}

// The battle's own systems, area by area, in the order they must run within each state.
void AddBattleSystems(const BattleTables::LevelStates& states, const GameSceneParts& parts) {
    BattleTables::AddMatchStartSystems(states, parts);
    BattleTables::AddPlayerFlightSystems(states, parts);
    BattleTables::AddEnemyFlightSystems(states, parts);
    BattleTables::AddShootingSystems(states, parts);
    BattleTables::AddOutcomeSystems(states, parts);
    BattleTables::AddResultSystems(states, parts);
    BattleTables::AddCameraSystems(states, parts);
    BattleTables::AddBattleEffectsSystems(states, parts);
    BattleTables::AddKeysSystems(states, parts);
}

}  // namespace

std::vector<EGamestate> GameStateTable::StartUpOrder() { return {E::Drawing}; }

void GameStateTable::Build(const GameSceneParts& parts) {
    engine::Transform& states = engine::GameObject::Create("States")->transform();
    BattleTables::LevelStates level;
    level.drawing = &AddDrawingState(states, parts);
    // Game: the fight. Result: the end of the level, which reloads the scene for the next one.
    level.game = &AddState(states, E::Game, {E::Result});
    level.result = &AddState(states, E::Result, {});
    // Shop: the shop screen over the level being drawn; its close button goes back to Drawing.
    AddState(states, E::Shop, {E::Drawing});
    AddBattleSystems(level, parts);
    AdsTable::AddAdsSystems(*level.drawing);
    SkinsTable::AddSkinSystems(*level.drawing, parts);
    ShopTable::AddShopSystems(*level.drawing, parts);
    SkinsTable::AddEquippedSkins(*level.drawing, parts);
    RewardsTable::AddRewardSystems(*level.drawing, parts);
    TutorialsTable::AddTutorialSystems(level, parts);
    MissionsTable::AddMissionSystems(*level.drawing, parts);
    SettingsTable::AddSettingsSystems(*level.drawing, parts);
}

}  // namespace Velkor
