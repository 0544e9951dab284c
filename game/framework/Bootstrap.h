#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameConfig.h"
#include "game/framework/GameState.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IInjectable.h"

namespace Velkor {

/// The start-up object of the scene and the game's static entry points. It starts after every
/// installer and screen, hands the shared records to every system, enters the first state and
/// then forwards each frame and physics step to the current state. Its static members outlive
/// scene loads; the events are emptied at each load's creation step.
class Bootstrap : public engine::Component {
public:
    static constexpr int kExecutionOrder = 10000;

    /// Empties the four static events, dropping the previous load's handlers.
    void Awake() override;
    /// Adds `config` and a new GameData to the objects to inject, then raises
    /// OnGamePreStartEvent (injection) and OnGameStartEvent (entry of the first states). From
    /// then on the application's pause (focus lost, closing) saves the game.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// Requests a state change: records the current state as the last one, then raises
    /// OnStateChangedEvent (whose first handler carries the change out).
    static void ChangeGameState(EGamestate type);
    /// The system of class T exactly; throws a ConfigurationError when the scene has none.
    /// For a collaborator the scene must have.
    template <class T>
    static T* GetSystem() {
        if (T* system = TryGetSystem<T>()) return system;
        throw ConfigurationError::MissingKey(ConfigurationError::TypeName(typeid(T)),
                                             "the systems");
    }
    /// The system of class T exactly, or null when the scene has none (a scene built without
    /// it, such as a test's or a demo's). For a collaborator that is optional.
    template <class T>
    static T* TryGetSystem() {
        for (auto& system : systems) {
            GameSystem* s = system.get();
            if (s && typeid(*s) == typeid(T)) return static_cast<T*>(s);
        }
        return nullptr;
    }
    /// The current load's record of type T (GameData, PlayerData, GameConfig), or null before
    /// the first load has made one. Each load appends its records, so the last one of a type
    /// is the current one.
    template <class T>
    static std::shared_ptr<T> CurrentRecord() {
        for (auto it = itemsToInject.rbegin(); it != itemsToInject.rend(); ++it) {
            if (auto record = std::dynamic_pointer_cast<T>(*it)) return record;
        }
        return nullptr;
    }
    static EGamestate GetCurrentGamestate();
    static EGamestate GetLastGamestate() { return lastState; }
    /// Raises OnSaveEvent.
    static void SaveGame();
    /// Disposes every state's systems, saves, clears the object pools and loads the scene
    /// `sceneIndex` at the end of this frame.
    static void GameRestart(int sceneIndex);

    std::shared_ptr<GameConfig> config;  // set in the scene

    static inline EGamestate lastState{};
    static inline std::shared_ptr<GameState> currentState;
    static inline std::vector<std::shared_ptr<GameState>> gameStates;  // registration order
    static inline std::vector<engine::Ref<GameSystem>> systems;        // registration order
    // Created once per process and never emptied: each load appends its records, and the last
    // match wins at injection, so systems always get the current load's objects.
    static inline std::vector<std::shared_ptr<IInjectable>> itemsToInject;

    static inline engine::Event<> OnSaveEvent;
    static inline engine::Event<> OnGameStartEvent;
    static inline engine::Event<> OnGamePreStartEvent;
    static inline engine::Event<EGamestate> OnStateChangedEvent;
};

}  // namespace Velkor
