#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/IInjectable.h"

namespace Velkor {

/// Hands the shared objects to every system when the game is about to start.
class InjectionsInstaller : public engine::Component {
public:
    static constexpr int kExecutionOrder = -300;

    void Start() override;
    /// For every system and each of its slots, stores the last object of Bootstrap's
    /// itemsToInject followed by additionalInjections that the slot can hold.
    void Process();

    std::vector<std::shared_ptr<IInjectable>> additionalInjections;  // set in the scene
};

}  // namespace Velkor
