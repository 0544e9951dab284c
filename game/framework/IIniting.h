#pragma once

#include "game/framework/IGameSystem.h"

namespace Velkor {

class IIniting : public virtual IGameSystem {
public:
    /// Called when the system's state is entered: on every entry of a restarting state,
    /// on the first entry after a scene load otherwise.
    virtual void OnInit() = 0;
};

}  // namespace Velkor
