#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Slides the coin balance in for the result, whose panels pay into it. The number on it and
/// when it shows at all are the element system's.
class MoneyCounterSystem : public GameSystem, public IIniting {
public:
    /// Follows the state changes until the system is destroyed.
    void OnInit() override;

    // Scene-set.
    engine::Ref<engine::Animator> animator;  // the counter's "Show" and "Return"

protected:
    void OnDestroy() override;

private:
    void OnStateChanged(EGamestate state);
};

}  // namespace Velkor
