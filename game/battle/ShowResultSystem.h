#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IIniting.h"
#include "game/framework/ResultUIScreen.h"
#include "game/framework/VFXSpawn.h"

namespace Velkor {

/// The result screen's panels: both hidden on entering Result, then after `panelDelay` seconds
/// the win panel (which starts the reward chain) or the lose panel.
class ShowResultSystem : public GameSystemWithScreen<ResultUIScreen>, public IIniting {
public:
    void OnInit() override;

    // Scene-set.
    engine::Ref<VFXSpawn> vfxSpawn;  // the celebration of a win
    float panelDelay = 3.0f;

private:
    engine::Routine ShowAfterDelay(bool win);
    void ShowWin();
    void ShowLose();
};

}  // namespace Velkor
