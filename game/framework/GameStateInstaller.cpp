/*
 * Turns the scene's setup objects into GameState objects held by a state machine, then drives that
 * machine from two Bootstrap events. Start builds and publishes everything before it adds its
 * handlers, so a handler finds a current state when it runs. The start event enters the first
 * state and walks the rest of the start-up order; after that, each requested change leaves the
 * current state, asks the machine to move and enters whatever state results.
 */
#include "game/framework/GameStateInstaller.h"

#include <typeindex>
#include <unordered_set>

#include "engine/core/Api.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/GameSystem.h"

namespace Velkor {

namespace {
// The systems of a setup object: the first GameSystem of each direct child that is switched on
// by its own flag. Each system class may appear only once in the whole scene.
std::vector<engine::Component*> CollectSystems(const GameStateSetuper& setuper,
                                               std::unordered_set<std::type_index>& seen,
                                               std::vector<engine::Ref<GameSystem>>& registry) {
    std::vector<engine::Component*> systems;
    for (engine::Transform* child : setuper.transform().Children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->ActiveSelf()) continue;
        GameSystem* system = go->GetComponent<GameSystem>();
        if (!system) continue;
        // GameSystem is polymorphic, so typeid gives the class of the actual object. The set is
        // shared by every setup object in one build, so the same class under two different states
        // throws too.
        if (!seen.insert(typeid(*system)).second) {
            throw ConfigurationError::DuplicateKey(ConfigurationError::TypeName(typeid(*system)),
                                                   "the systems");
        }
        registry.emplace_back(system);
        systems.push_back(system);
    }
    return systems;
}

// The raw pointers stay valid because the machine's shared pointers own the states. A key without
// a registered state throws in GetState.
std::vector<GameState*> StatesOf(const FSMProcessor<EGamestate, std::shared_ptr<GameState>>& fsm,
                                 const std::vector<EGamestate>& keys) {
    std::vector<GameState*> out;
    for (EGamestate key : keys) out.push_back(fsm.GetState(key).get());
    return out;
}
}  // namespace

void GameStateInstaller::Start() {
    BuildStates();
    engine::Ref<GameStateInstaller> self(this);
    Bootstrap::OnGameStartEvent.Add(
        [self] {
            if (self) self->ActivateStates();
        },
        this);
    Bootstrap::OnStateChangedEvent.Add(
        [self](EGamestate type) {
            if (self) self->ChangeGameState(type);
        },
        this);
}

std::vector<GameStateSetuper*> GameStateInstaller::Setupers() const {
    if (getFromScene) return engine::FindObjectsOfType<GameStateSetuper>();
    std::vector<GameStateSetuper*> out;
    for (const auto& s : gameStateSetupers) {
        if (s) out.push_back(s.get());
    }
    return out;
}

void GameStateInstaller::BuildStates() {
    statesOrder = useArray ? gameStatesOrder : std::vector<EGamestate>{firstGameState};
    // Starting from an empty machine keeps a second build from throwing on keys registered
    // earlier.
    fsm = {};
    const std::vector<GameStateSetuper*> setupers = Setupers();
    std::unordered_set<std::type_index> seen;
    std::vector<engine::Ref<GameSystem>> registry;
    for (GameStateSetuper* setuper : setupers) {
        std::vector<engine::Component*> systems = CollectSystems(*setuper, seen, registry);
        SystemOrderRule::Check(setuper->Type(), systems, setuper->OrderRules());
        auto state = std::make_shared<GameState>(setuper->Type(), setuper->IsRestarting(),
                                                 setuper->UseAdditionalScreens()
                                                     ? setuper->AdditionalScreens()
                                                     : std::vector<EGamestate>{},
                                                 systems);
        // AddState records a transition entry even for an empty list, so a state with no allowed
        // transitions can change to nothing, not to everything.
        fsm.AddState(setuper->Type(), std::move(state), setuper->AllowedTransitions());
    }
    // Substates are linked in a second pass because a setup object may name a state that is
    // registered after it.
    for (GameStateSetuper* setuper : setupers) {
        if (!setuper->UseAdditionalStates()) continue;
        fsm.GetState(setuper->Type())
            ->ContactStates(StatesOf(fsm, setuper->AdditionalStatesInTheBegining()),
                            StatesOf(fsm, setuper->AdditionalStatesInTheEnd()));
    }
    if (statesOrder.empty()) throw ConfigurationError("The start-up order of states is empty.");
    // This only selects the state; ActivateStates enters it later.
    fsm.SetState(statesOrder.front());
    Bootstrap::gameStates = fsm.GetAllStates();
    Bootstrap::systems = std::move(registry);
    Bootstrap::currentState = fsm.State();
}

void GameStateInstaller::ActivateStates() {
    fsm.State()->Activate();
    // Starts at 1 because the front state is already current. With the order A, B, C, A is
    // entered, left for B, and B is left for C, each step subject to the allowed transitions.
    for (size_t i = 1; i < statesOrder.size(); ++i) ChangeGameState(statesOrder[i]);
}

void GameStateInstaller::ChangeGameState(EGamestate type) {
    // Must come before ChangeState, after which State() may already be the new state.
    fsm.State()->Deactivate(false);
    fsm.ChangeState(type);
    fsm.State()->Activate();
    Bootstrap::currentState = fsm.State();
}

}  // namespace Velkor
