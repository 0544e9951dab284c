#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/EGamestate.h"
#include "game/framework/FSMProcessor.h"
#include "game/framework/GameState.h"
#include "game/framework/GameStateSetuper.h"

namespace Velkor {

/// Builds one game state per setup object at its start step, publishes them on Bootstrap and
/// carries out the state changes Bootstrap requests.
class GameStateInstaller : public engine::Component {
public:
    static constexpr int kExecutionOrder = -400;

    void Start() override;
    /// Enters the first state of the start-up order, then changes to each further one in turn.
    void ActivateStates();
    /// Leaves the current state, changes to `type` if allowed, and enters the resulting state
    /// (the old one again when the change was refused).
    void ChangeGameState(EGamestate type);

    const FSMProcessor<EGamestate, std::shared_ptr<GameState>>& Fsm() const { return fsm; }

    // Set in the scene.
    bool useArray = false;
    bool getFromScene = false;
    std::vector<EGamestate> gameStatesOrder;
    EGamestate firstGameState = EGamestate::Loading;
    std::vector<engine::Ref<GameStateSetuper>> gameStateSetupers;

private:
    void BuildStates();
    std::vector<GameStateSetuper*> Setupers() const;

    FSMProcessor<EGamestate, std::shared_ptr<GameState>> fsm;
    std::vector<EGamestate> statesOrder;
};

}  // namespace Velkor
