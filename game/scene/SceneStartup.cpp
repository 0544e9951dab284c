/*
 * Makes the objects a state-driven scene starts from: a setup object per state, then an installers
 * object and a bootstrap object. AddState returns the setup object so that systems can be hung
 * under it; both functions take their lists by value and move them into the components.
 */
#include "game/scene/SceneStartup.h"

#include <memory>
#include <utility>

#include "game/framework/Bootstrap.h"
#include "game/framework/GameConfig.h"
#include "game/framework/GameStateInstaller.h"
#include "game/framework/InjectionsInstaller.h"
#include "game/framework/PlayerDataInstaller.h"
#include "game/framework/PoolInstaller.h"

namespace Velkor::SceneStartup {

GameStateSetuper& AddState(engine::Transform& states, EGamestate type,
                           std::vector<EGamestate> allowed) {
    engine::GameObject* go = engine::GameObject::Create(ToString(type) + "State", &states);
    auto* setuper = go->AddComponent<GameStateSetuper>();
    setuper->type = type;
    setuper->allowedTransitions = std::move(allowed);
    return *setuper;
}

void AddInstallersAndBootstrap(std::vector<EGamestate> startUpOrder) {
    engine::GameObject* installers = engine::GameObject::Create("Installers");
    auto* stateInstaller = installers->AddComponent<GameStateInstaller>();
    stateInstaller->useArray = true;
    stateInstaller->getFromScene = true;
    stateInstaller->gameStatesOrder = std::move(startUpOrder);
    installers->AddComponent<InjectionsInstaller>();
    installers->AddComponent<PlayerDataInstaller>();
    installers->AddComponent<PoolInstaller>();

    // Made last: the bootstrap has to start after the installers above. Each call gives it a
    // GameConfig of its own, made with defaults.
    engine::GameObject* bootstrap = engine::GameObject::Create("Bootstrap");
    bootstrap->AddComponent<Bootstrap>()->config = std::make_shared<GameConfig>();
}

}  // namespace Velkor::SceneStartup
