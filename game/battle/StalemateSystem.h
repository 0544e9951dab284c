#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

class PlaneComponent;

/// Calls a fight that nobody can win any more: once no ball of the player's machine or of the
/// main enemy has been lost for `stalemateSeconds`, the side that kept the larger share of its
/// balls wins (a tie goes to the player), through the same pilot hit that ends every match.
/// For the last `countdownSeconds` before it rules, a banner counts down so that the player
/// sees the rule coming; a lost ball takes it away again.
class StalemateSystem : public GameSystem, public IUpdating {
public:
    void OnUpdate() override;

    // Scene-set; 0 switches the rule off.
    float stalemateSeconds = 60.0f;
    float countdownSeconds = 5.0f;
    engine::Ref<engine::GameObject> countdownBanner;  // switched on while counting down
    engine::Ref<engine::ui::Text> countdownText;      // "Stalemate in 3"

    /// Seconds since either machine last lost a ball.
    float QuietTime() const { return _quietTime; }

private:
    struct Counts {
        int player = 0;
        int enemie = 0;
        bool operator==(const Counts&) const = default;
    };

    Counts CountBalls() const;
    void ShowCountdown();
    void CallTheMatch(const Counts& now);

    Counts _start;
    Counts _last;
    bool _counted = false;
    bool _called = false;
    float _quietTime = 0.0f;
};

}  // namespace Velkor
