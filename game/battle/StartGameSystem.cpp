/*
 * Takes the drawing phase to the fight in steps driven by two hub events and a click. The first
 * event subscribes to the second and wires the button, the second shows the button, and the click
 * welds the machines before changing the game state. The welding relies on the ball pool and does
 * nothing without it.
 */
#include "game/battle/StartGameSystem.h"

#include "engine/anim/Tween.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/CreateObjectsOnPlaneSystem.h"
#include "game/assembly/DrawingSystem.h"
#include "game/assembly/MachineFileWriter.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

void StartGameSystem::OnInit() {
    engine::Tween::Timer(kCrunchDelay, [this] { Crunch(); }).SetTarget(this);
    if (screen && screen->StartGameButton())
        screen->StartGameButton()->gameObject()->SetActive(false);
    if (EventManager* hub = EventManager::Instance())
        hub->OnAllDetailsConnected.Add([this] { Activate(); }, this);
}

// Both events are released here, since the second subscription exists once Activate has run.
void StartGameSystem::OnDispose() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnAllDetailsConnected.RemoveOwner(this);
        hub->OnAllDetailsAdded.RemoveOwner(this);
    }
}

void StartGameSystem::Crunch() {
    if (moneyCounterAnimator) moneyCounterAnimator->SetTrigger("Show");
}

void StartGameSystem::Activate() {
    if (activated) return;  // the hub raises it once a load; a second wiring would start twice
    activated = true;
    // Subscribed only now, so details reported as added before the hull is connected do not bring
    // up the button.
    if (EventManager* hub = EventManager::Instance())
        hub->OnAllDetailsAdded.Add([this] { ShowButton(); }, this);
    if (screen && screen->StartGameButton())
        screen->StartGameButton()->onClick().AddListener([this] { PrepareForGame(); });
}

void StartGameSystem::ShowButton() {
    if (!screen) return;
    if (screen->StartGameButton()) screen->StartGameButton()->gameObject()->SetActive(true);
    if (screen->TutorialHelperTextImage())
        screen->TutorialHelperTextImage()->gameObject()->SetActive(false);
}

void StartGameSystem::PrepareForGame() {
    // Welding comes first, so the machines are already joined when the state changes. The change
    // follows even when the welding returned early.
    PrepareForNextState();
    Bootstrap::ChangeGameState(EGamestate::Game);
}

void StartGameSystem::PrepareForNextState() {
    auto* pool = Bootstrap::TryGetSystem<BallsPoolSystem>();
    if (!pool || pool->BallsPoolList().empty()) return;
    const auto& first = pool->BallsPoolList().front();
    // The pool's first ball stands for the whole drawing: if it is missing or inactive, every step
    // below is skipped, including the enemies' welding.
    if (!first || !first->ActiveSelf()) return;  // nothing drawn: nothing to weld
    if (auto* drawing = Bootstrap::TryGetSystem<DrawingSystem>()) drawing->SwitchOffPlane();
    if (ball) ball->SetActive(false);
    pool->CloseBallParent();
    // The player and the enemies go through the same pool call, so their balls are joined by the
    // same rules.
    if (game && game->playerPlane) pool->SetBallsConections(*game->playerPlane);
    if (game) {
        for (const auto& enemy : game->enemiesPlanes()) {
            if (enemy) pool->SetBallsConections(*enemy);
        }
    }
    if (auto* objects = Bootstrap::TryGetSystem<CreateObjectsOnPlaneSystem>())
        objects->SetSpawningObjectsConnection();
    // Saving is optional and needs the path, the player's machine, the ball prefab and the kinds
    // together. The file's stem is passed on as the name, so "raider.txt" gives "raider".
    if (!machineFile.empty() && game && game->playerPlane && pool->Prefab() && detailKinds) {
        // The x scale alone serves as the ball size.
        const float ballSize = pool->Prefab()->transform().LocalScale().x;
        MachineFileWriter::Save(
            MachineFileWriter::Describe(*game->playerPlane, machineFile.stem().string(), ballSize,
                                        *detailKinds),
            machineFile, *detailKinds);
    }
    if (game) {
        for (const auto& enemy : game->enemiesPlanes()) {
            if (enemy) WeldSceneObjects(*enemy);
        }
    }
}

// Empty entries are skipped, and each object is welded against its own machine's transform.
void StartGameSystem::WeldSceneObjects(PlaneComponent& machine) {
    for (const auto& object : machine.spawningObjectComponents) {
        if (object) object->WeldBallsInZones(&machine.transform());
    }
}

}  // namespace Velkor
