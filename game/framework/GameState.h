#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/EGamestate.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IFixedUpdating.h"
#include "game/framework/IGameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// One game state: its systems, split by the life-cycle interfaces they implement, its screens
/// and its substates. Entering it opens its screen, initialises its systems and holds back
/// their updates until the main-thread queue has run once; leaving it disposes the systems of
/// a restarting state. A system whose component has been destroyed is skipped.
class GameState {
public:
    /// A member of one of the state's lists: the interface and the component that carries it.
    template <class I>
    struct Member {
        engine::Ref<engine::Component> owner;
        I* system = nullptr;  // null for a component that implements no life-cycle interface
        I* get() const { return owner ? system : nullptr; }
    };

    GameState(EGamestate type, bool isRestarting, std::vector<EGamestate> additionalScreens,
              const std::vector<engine::Component*>& systems);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    /// Substates run before (`begin`) and after (`end`) this state; the states must outlive it.
    void ContactStates(const std::vector<GameState*>& begin, const std::vector<GameState*>& end);
    /// Enters the state and its substates, one after another.
    void Activate();
    /// Leaves the state. `ignoreCheck` (scene restart): dispose this state's own systems
    /// whatever its flags.
    void Deactivate(bool ignoreCheck);
    void RunUpdate();
    void RunFixedUpdate();

    EGamestate Type() const { return type_; }
    bool IsRestarting() const { return isRestarting_; }
    const std::vector<Member<IGameSystem>>& Systems() const { return systems_; }
    const std::vector<Member<IIniting>>& InitingSystem() const { return initing_; }
    const std::vector<Member<IDisposing>>& DisposingSystem() const { return disposing_; }
    const std::vector<Member<IUpdating>>& UpdateSystems() const { return *updating_; }
    const std::vector<Member<IFixedUpdating>>& FixedUpdateSystems() const {
        return *fixedUpdating_;
    }
    /// The full update lists, set up once from the systems; the live lists above take them
    /// after each entry.
    const std::vector<Member<IUpdating>>& SetupedUpdateSystems() const { return *setupedUpdate_; }
    const std::vector<Member<IFixedUpdating>>& SetupedFixedUpdateSystem() const {
        return *setupedFixedUpdate_;
    }
    const std::vector<GameState*>& StatesIncludingSubstates() const { return withSubstates_; }
    const std::vector<EGamestate>& AdditionalScreens() const { return additionalScreens_; }

    bool isInited = false;  // OnInit has run and no dispose has followed

private:
    void Setup();
    void HandleScreens(GameState& state);
    static void PrepareUpdatingSystems(GameState& state);
    static void HandleInit(GameState& state);

    EGamestate type_;
    bool isRestarting_;
    std::vector<EGamestate> additionalScreens_;
    std::vector<Member<IGameSystem>> systems_;
    std::vector<Member<IIniting>> initing_;
    std::vector<Member<IDisposing>> disposing_;
    // The update lists are shared and never changed in place: a pass that is walking a list
    // when the state is re-entered finishes that list, and the next pass sees the new one.
    template <class I>
    using List = std::shared_ptr<const std::vector<Member<I>>>;
    List<IUpdating> setupedUpdate_;
    List<IFixedUpdating> setupedFixedUpdate_;
    List<IUpdating> updating_;  // live lists, empty until the first entry
    List<IFixedUpdating> fixedUpdating_;
    std::vector<GameState*> withSubstates_;
    // Watched by the queued restore of the update lists, which may run after the state is gone.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Velkor
