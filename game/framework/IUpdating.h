#pragma once

#include "game/framework/IGameSystem.h"

namespace Velkor {

class IUpdating : public virtual IGameSystem {
public:
    /// Called once per rendered frame while the system's state is current.
    virtual void OnUpdate() = 0;
};

}  // namespace Velkor
