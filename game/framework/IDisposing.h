#pragma once

#include "game/framework/IGameSystem.h"

namespace Velkor {

class IDisposing : public virtual IGameSystem {
public:
    /// Called when a restarting state is left, and for every state when the scene restarts.
    virtual void OnDispose() = 0;
};

}  // namespace Velkor
