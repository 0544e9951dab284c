#pragma once

#include <typeinfo>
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

/// The systems of the same state that a system must run after.
template <class... Systems>
struct After {};

/// A system of class T on its own child object of `state`; systems run in the order added.
template <class T>
T* AddSystem(GameStateSetuper& state, const char* name) {
    return engine::GameObject::Create(name, &state.transform())->template AddComponent<T>();
}

/// The same, with the rule that T runs after each of `Earlier` in `state`; the rule is checked
/// when the states are built, and a broken one stops start-up naming both systems.
template <class T, class... Earlier>
T* AddSystem(GameStateSetuper& state, const char* name, After<Earlier...>) {
    (state.orderRules.push_back({typeid(T), typeid(Earlier)}), ...);
    return AddSystem<T>(state, name);
}

/// The installers (states found in the scene, entered in `startUpOrder`; injection; the player
/// record; pools) and the start-up object, which starts after all of them.
void AddInstallersAndBootstrap(std::vector<EGamestate> startUpOrder);

}  // namespace Velkor::SceneStartup
