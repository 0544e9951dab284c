/*
 * Sets up a small scene in code: a canvas with three screens, then a chain of four states from
 * Loading through Menu and Game to Result. Each state gets a demo system holding a number of
 * frames to stay; Menu and Game also name their next state, while Result names a scene index to
 * restart. That index is the one the scene was registered under, so the restart comes back here.
 */
#include "game/diagnostics/PipelineDemoScene.h"

#include "engine/core/Api.h"
#include "engine/ui/Image.h"
#include "game/diagnostics/DemoStateSystem.h"
#include "game/diagnostics/StateChangeLogSystem.h"
#include "game/framework/GameStateSetuper.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIScreen.h"
#include "game/scene/SceneStartup.h"

namespace Velkor {

namespace {

using SceneStartup::AddState;

void AddScreen(engine::Transform& canvas, EGamestate type, bool useBackground) {
    engine::GameObject* go = engine::GameObject::Create(ToString(type) + "Screen", &canvas);
    engine::GameObject* content = engine::GameObject::Create("Content", &go->transform());
    // Only the child is switched off. The object that carries the screen component stays active
    // while its content is hidden.
    content->SetActive(false);
    auto* screen = go->AddComponent<UIScreen>();
    screen->type = type;
    screen->screen = content;
    screen->useBackground = useBackground;
}

template <EGamestate S>
DemoStateSystem<S>& AddDemoSystem(GameStateSetuper& state, int frames) {
    engine::GameObject* go =
        engine::GameObject::Create(ToString(S) + "DemoSystem", &state.transform());
    auto* system = go->AddComponent<DemoStateSystem<S>>();
    system->framesToStay = frames;
    return *system;
}

void Build(int buildIndex) {
    using E = EGamestate;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* background = engine::GameObject::Create("Background", &canvas->transform());
    auto* manager = canvas->AddComponent<UIManager>();
    manager->backgroundScreen = background->AddComponent<engine::ui::Image>();
    AddScreen(canvas->transform(), E::Menu, true);
    AddScreen(canvas->transform(), E::Game, false);
    AddScreen(canvas->transform(), E::Result, true);

    engine::GameObject* states = engine::GameObject::Create("States");
    // The braces list the states that may follow, so a nextState given below has to appear in its
    // own state's list. Result lists none because it ends in a restart.
    GameStateSetuper& loading = AddState(states->transform(), E::Loading, {E::Menu});
    GameStateSetuper& menu = AddState(states->transform(), E::Menu, {E::Game});
    GameStateSetuper& game = AddState(states->transform(), E::Game, {E::Result});
    GameStateSetuper& result = AddState(states->transform(), E::Result, {});
    game.isRestarting = true;
    result.isRestarting = true;

    engine::GameObject* logger = engine::GameObject::Create("StateChangeLog", &loading.transform());
    logger->AddComponent<StateChangeLogSystem>();
    AddDemoSystem<E::Loading>(loading, 1);  // start-up moves on to Menu by itself
    AddDemoSystem<E::Menu>(menu, 30).nextState = E::Game;
    AddDemoSystem<E::Game>(game, 60).nextState = E::Result;
    AddDemoSystem<E::Result>(result, 30).restartSceneIndex = buildIndex;

    SceneStartup::AddInstallersAndBootstrap({E::Loading, E::Menu});
}

}  // namespace

// The index is captured by value because the callback runs after this function has returned.
void RegisterPipelineDemoScene(engine::SceneManager& scenes, int buildIndex) {
    scenes.Register(buildIndex, [buildIndex](engine::Scene&) { Build(buildIndex); });
}

}  // namespace Velkor
