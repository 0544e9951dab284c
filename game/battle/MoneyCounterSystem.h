#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// The coin balance on screen. A rise is counted up when the flying coins reach the counter,
/// not when they are granted; a fall (a purchase) shows at once. The counter slides in for the
/// result, whose panels pay into it.
class MoneyCounterSystem : public GameSystem, public IIniting {
public:
    /// Shows the balance and follows it, and the state changes, until the system is destroyed.
    void OnInit() override;
    /// The number on the counter.
    int Shown() const { return shown; }

    // Scene-set.
    engine::Ref<engine::ui::Text> counterText;
    engine::Ref<engine::Animator> animator;  // the counter's "Show" and "Return"
    float arrivalSeconds = 1.0f;             // a burst spreads out for a second, then flies in

protected:
    void OnDestroy() override;

private:
    void OnMoneyChange(int balance);
    void OnStateChanged(EGamestate state);
    engine::Routine ShowWhenArrived(int balance);
    void Show(int balance);

    int shown = 0;
    int latest = 0;  // the balance as last notified
};

}  // namespace Velkor
