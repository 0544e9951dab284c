#pragma once

#include "game/framework/IGameSystem.h"

namespace Velkor {

class IFixedUpdating : public virtual IGameSystem {
public:
    /// Called once per physics step while the system's state is current.
    virtual void OnFixedUpdate() = 0;
};

}  // namespace Velkor
