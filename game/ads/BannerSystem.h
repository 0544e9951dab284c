#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Orvane {

/// Shows the banner once the player has won more than one level.
class BannerSystem : public Velkor::GameSystem, public Velkor::IIniting {
public:
    void OnInit() override;
};

}  // namespace Orvane
