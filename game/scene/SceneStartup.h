#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameStateSetuper.h"

// The pieces every scene built on the state pipeline shares: a setup object per state with its
// systems on child objects, and the installers with the start-up object.
namespace Velkor::SceneStartup {

/// A setup object for state `type` under `states`, allowed to change to `allowed`.
GameStateSetuper& AddState(engine::Transform& states, EGamestate type,
                           std::vector<EGamestate> allowed);

/// A system of class T on its own child object of `state`; systems run in the order added.
template <class T>
T* AddSystem(GameStateSetuper& state, const char* name) {
    return engine::GameObject::Create(name, &state.transform())->template AddComponent<T>();
}

/// The installers (states found in the scene, entered in `startUpOrder`; injection; the player
/// record; pools) and the start-up object, which starts after all of them.
void AddInstallersAndBootstrap(std::vector<EGamestate> startUpOrder);

}  // namespace Velkor::SceneStartup
