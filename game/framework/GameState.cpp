/*
 * Runs the systems of one state and its substates through entering, updating and leaving. The
 * constructor sorts the components once into a list per life-cycle interface. ContactStates then
 * extends the walk order that Activate, both update passes and the ordinary Deactivate follow.
 * Substates are taken flat: their own substates are not expanded. Update passes read the live
 * lists, which Activate empties and a queued callback fills again.
 */
#include "game/framework/GameState.h"

#include "engine/core/Engine.h"
#include "game/framework/UIManager.h"

namespace Velkor {

namespace {
template <class I>
std::vector<GameState::Member<I>> MembersImplementing(
    const std::vector<GameState::Member<IGameSystem>>& systems) {
    std::vector<GameState::Member<I>> out;
    for (const auto& m : systems) {
        // A null system casts to null, so components without a life-cycle interface drop out here.
        if (auto* typed = dynamic_cast<I*>(m.system)) out.push_back({m.owner, typed});
    }
    return out;
}

template <class I>
std::shared_ptr<const std::vector<GameState::Member<I>>> EmptyList() {
    // One shared empty list per interface keeps the live pointers non-null, as the accessors and
    // passes dereference them unchecked.
    static const auto empty = std::make_shared<const std::vector<GameState::Member<I>>>();
    return empty;
}
}  // namespace

GameState::GameState(EGamestate type, bool isRestarting, std::vector<EGamestate> additionalScreens,
                     const std::vector<engine::Component*>& systems)
    : type_(type), isRestarting_(isRestarting), additionalScreens_(std::move(additionalScreens)) {
    for (engine::Component* c : systems) {
        systems_.push_back({engine::Ref<engine::Component>(c), dynamic_cast<IGameSystem*>(c)});
    }
    withSubstates_ = {this};
    Setup();
}

void GameState::Setup() {
    initing_ = MembersImplementing<IIniting>(systems_);
    disposing_ = MembersImplementing<IDisposing>(systems_);
    setupedUpdate_ = std::make_shared<const std::vector<Member<IUpdating>>>(
        MembersImplementing<IUpdating>(systems_));
    setupedFixedUpdate_ = std::make_shared<const std::vector<Member<IFixedUpdating>>>(
        MembersImplementing<IFixedUpdating>(systems_));
    updating_ = EmptyList<IUpdating>();
    fixedUpdating_ = EmptyList<IFixedUpdating>();
}

void GameState::ContactStates(const std::vector<GameState*>& begin,
                              const std::vector<GameState*>& end) {
    // With begin {X} and end {Y}, state S walks X, S, Y; a further call wraps that whole list
    // again.
    std::vector<GameState*> all = begin;
    all.insert(all.end(), withSubstates_.begin(), withSubstates_.end());
    all.insert(all.end(), end.begin(), end.end());
    withSubstates_ = std::move(all);
}

void GameState::Activate() {
    // Indexed: a state change made inside an OnInit runs nested and must not disturb this walk.
    for (size_t i = 0; i < withSubstates_.size(); ++i) {
        GameState& s = *withSubstates_[i];
        HandleScreens(s);
        PrepareUpdatingSystems(s);
        HandleInit(s);
    }
}

void GameState::HandleScreens(GameState& state) {
    // Only the state being entered opens its main screen; substates add just their additional
    // ones.
    if (&state == this) UIManager::OpenScreen(state.type_);
    for (EGamestate screen : state.additionalScreens_) UIManager::OpenScreenAdditionaly(screen);
}

void GameState::PrepareUpdatingSystems(GameState& state) {
    state.updating_ = EmptyList<IUpdating>();
    state.fixedUpdating_ = EmptyList<IFixedUpdating>();
    std::weak_ptr<int> alive = state.lifeToken_;
    GameState* target = &state;
    // The lists stay empty until this callback runs, so a pass started meanwhile does not update
    // systems whose OnInit is still pending. The token is tested before the raw pointer is used.
    engine::Engine::Current().Queue().Post([alive, target] {
        if (alive.expired()) return;
        target->updating_ = target->setupedUpdate_;
        target->fixedUpdating_ = target->setupedFixedUpdate_;
    });
}

void GameState::HandleInit(GameState& state) {
    // A state that is not restarting is initialised on its first entry only; a restarting one on
    // each entry.
    if (!state.isRestarting_ && state.isInited) return;
    for (size_t i = 0; i < state.initing_.size(); ++i) {
        if (IIniting* system = state.initing_[i].get()) system->OnInit();
    }
    state.isInited = true;
}

void GameState::Deactivate(bool ignoreCheck) {
    if (ignoreCheck) {
        for (const auto& m : disposing_) {
            if (IDisposing* system = m.get()) system->OnDispose();
        }
        return;
    }
    for (GameState* s : withSubstates_) {
        // States that are not restarting keep their systems alive and stay initialised for the
        // next entry.
        if (!s->isRestarting_ || !s->isInited) continue;
        for (const auto& m : s->disposing_) {
            if (IDisposing* system = m.get()) system->OnDispose();
        }
        s->isInited = false;
    }
}

void GameState::RunUpdate() {
    for (size_t i = 0; i < withSubstates_.size(); ++i) {
        // Copying the pointer keeps this list alive if an OnUpdate re-enters the state and swaps
        // the live list.
        const auto list = withSubstates_[i]->updating_;
        for (const auto& m : *list) {
            if (IUpdating* system = m.get()) system->OnUpdate();
        }
    }
}

void GameState::RunFixedUpdate() {
    for (size_t i = 0; i < withSubstates_.size(); ++i) {
        const auto list = withSubstates_[i]->fixedUpdating_;
        for (const auto& m : *list) {
            if (IFixedUpdating* system = m.get()) system->OnFixedUpdate();
        }
    }
}

}  // namespace Velkor
