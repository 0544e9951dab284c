#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Gives the game's moments their sounds: it listens to the event hub (a ball placed, a detail
/// attached, a shot, a ball breaking, a pilot hit, coins arriving, the outcome) and to every
/// button press, and asks the sound service to play the matching effect.
class SoundCuesSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace Velkor
