/*
 * Drives the game through static events and the current state. Start fills the injection list and
 * raises the start events; after that, frames and physics steps go to whichever state is current.
 * Saving and state changes are only announced here, and the work is done by the handlers.
 */
#include "game/framework/Bootstrap.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/AppLifecycle.h"
#include "game/framework/GameData.h"
#include "game/framework/pooling/PoolingSystem.h"

namespace Velkor {

namespace {
GameState& RequireCurrentState() {
    // Throws where the frame methods simply skip a missing state.
    if (!Bootstrap::currentState) {
        throw ConfigurationError("There is no current game state (no GameStateInstaller ran).");
    }
    return *Bootstrap::currentState;
}
}  // namespace

void Bootstrap::Awake() {
    OnSaveEvent.Clear();
    OnGameStartEvent.Clear();
    OnGamePreStartEvent.Clear();
    OnStateChangedEvent.Clear();
}

void Bootstrap::Start() {
    // Both records must be in the list before OnGamePreStartEvent, which injects them.
    itemsToInject.push_back(config);
    itemsToInject.push_back(std::make_shared<GameData>());
    OnGamePreStartEvent.Invoke();
    OnGameStartEvent.Invoke();
    // A phone game saves when it is paused: quitting or switching away keeps the progress.
    engine::AppLifecycle::OnPause().Add([] { SaveGame(); }, this);
}

// Matches the owner given to Add in Start.
void Bootstrap::OnDestroy() { engine::AppLifecycle::OnPause().RemoveOwner(this); }

// A local hold on the state: a change made inside the pass replaces currentState.
void Bootstrap::Update() {
    if (const auto state = currentState) state->RunUpdate();
}

void Bootstrap::FixedUpdate() {
    if (const auto state = currentState) state->RunFixedUpdate();
}

void Bootstrap::ChangeGameState(EGamestate type) {
    // Read before the event, whose handler replaces the current state; if there is none, this
    // throws and lastState stays unchanged.
    lastState = RequireCurrentState().Type();
    OnStateChangedEvent.Invoke(type);
}

EGamestate Bootstrap::GetCurrentGamestate() { return RequireCurrentState().Type(); }

void Bootstrap::SaveGame() { OnSaveEvent.Invoke(); }

void Bootstrap::GameRestart(int sceneIndex) {
    for (const auto& state : gameStates) state->Deactivate(true);
    SaveGame();
    Pooling::PoolingSystem::Clear();
    engine::SceneManager::LoadScene(sceneIndex);
}

}  // namespace Velkor
