// The game scene's state table, read top to bottom: each state with its screen, the changes it
// allows, and its systems in the order they run (OnInit on entry, then OnUpdate every frame and
// OnFixedUpdate every physics step, in this order). A system class appears once in the scene.
#include "game/scene/GameStateTable.h"

#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/CheckDraggingItemSystem.h"
#include "game/assembly/HUDSystem.h"
#include "game/scene/FirstEnemieSystem.h"
#include "game/scene/LevelTitleSystem.h"
#include "game/scene/SceneStartup.h"

namespace Velkor {

namespace {

using E = EGamestate;
using SceneStartup::AddState;
using SceneStartup::AddSystem;

// The details menu and dragging details onto the hull.
void AddDetailSystems(GameStateSetuper& drawing, const GameSceneParts& parts) {
    // The level's enemy first: the menu fits it with the same details.
    auto* enemy = AddSystem<FirstEnemieSystem>(drawing, "FirstEnemieSystem");
    enemy->enemy = parts.details.enemy;
    enemy->ballTemplate = parts.ballTemplate;
    enemy->machines = parts.machines;
    // The slots listen from their start step, before the menu fills up in its OnInit.
    auto* hud = AddSystem<HUDSystem>(drawing, "HUDSystem");
    hud->slotPrefab = parts.details.slotTemplate;
    hud->dragLayer = &parts.drawing.screen->screen->transform();
    AddSystem<AddingItemMenuSystem>(drawing, "AddingItemMenuSystem")->itemsPrefabsVariations =
        parts.details.variations;
    // Counts the details the menu chose: after the menu.
    auto* placing = AddSystem<CheckDraggingItemSystem>(drawing, "CheckDraggingItemSystem");
    placing->ballLayer = parts.details.ballLayerMask;
    placing->mainCamera = parts.camera;
    placing->menuArea = parts.drawing.screen->ItemsContainer()
                            ->gameObject()
                            ->GetComponent<engine::ui::RectTransform>();
}

// Drawing: the player draws the hull, joins the pilot and the feet to it, then drags the details
// onto it (details and drawing share this state). Its screen is the drawing screen.
void AddDrawingState(engine::Transform& states, const GameSceneParts& parts) {
    // Allowed changes: none yet. The start button will lead to Game, the menu's shop button to
    // Shop, once those states are in this table.
    GameStateSetuper& drawing = AddState(states, E::Drawing, {});

    // The level's title reads the player record, which injection has set before any OnInit.
    AddSystem<LevelTitleSystem>(drawing, "LevelTitleSystem")->levelTitle = parts.drawing.levelTitle;

    // ---- The assembly systems go here, in this order (each reads what the one above made): ----
    // 1. CreateObjectsOnPlaneSystem: creates the player's machine record (PlaneComponent, plane
    //    index 0) and places the pilot and the feet on the surface. First: the ball pool, the
    //    markers and the drawing all read that record.
    // 2. BallsPoolSystem: fills the pool of balls under the machine's ball parent.
    // 3. DrawingSystem, FreezeDrawingSystem, FinishDrawingSystem, ShowUsedBallsSystem: strokes
    //    into balls on the surface (parts.drawingSurface, rays from parts.camera), and the ink.
    // 4. CheckObjectsConnectionSystem: one marker per check point under the screen's
    //    CheckConnectionParent; re-tests them on every draw event.
    // ---------------------------------------------------------------------------------------------
    AddDetailSystems(drawing, parts);
}

// Game (the battle), Result (the result panels) and Shop go here, each as one function like
// AddDrawingState, added to Build below in the order they are entered in a level.

}  // namespace

std::vector<EGamestate> GameStateTable::StartUpOrder() { return {E::Drawing}; }

void GameStateTable::Build(const GameSceneParts& parts) {
    engine::Transform& states = engine::GameObject::Create("States")->transform();
    AddDrawingState(states, parts);
}

}  // namespace Velkor
