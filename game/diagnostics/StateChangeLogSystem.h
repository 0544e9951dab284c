#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Prints every requested state change as the later handlers of the change see it.
class StateChangeLogSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;
};

}  // namespace Velkor
