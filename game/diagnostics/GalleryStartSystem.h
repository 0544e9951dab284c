#pragma once

#include "game/framework/Bootstrap.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// The gallery's loading step: gives a new player some coins to show, then, at its first frame,
/// asks for the first page's state (a requested change, so the counters follow it).
class GalleryStartSystem : public GameSystem, public IIniting, public IUpdating {
public:
    void OnInit() override {
        if (player->Currencies.money() == 0) player->Currencies.SetMoney(1250);
        asked_ = false;
    }
    void OnUpdate() override {
        if (asked_) return;
        asked_ = true;
        Bootstrap::ChangeGameState(firstPage);
    }

    EGamestate firstPage = EGamestate::Drawing;

private:
    bool asked_ = false;
};

}  // namespace Velkor
