#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/framework/EHitCause.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IIniting.h"
#include "game/framework/ResultUIScreen.h"
#include "game/framework/VFXSpawn.h"

namespace Velkor {

/// The result screen's panels: both hidden on entering Result, then after `panelDelay` seconds
/// the win panel (which starts the reward chain) or the lose panel, which says what ended the
/// match and shows the pilot the player wears. Until then the battle stays in view, and a win's
/// celebration plays over it.
class ShowResultSystem : public GameSystemWithScreen<ResultUIScreen>, public IIniting {
public:
    void OnInit() override;

    // Scene-set.
    engine::Ref<VFXSpawn> vfxSpawn;  // the celebration of a win
    float panelDelay = 3.0f;
    std::function<engine::ui::SpriteRef()> wornPilotPicture;  // none: the panel's own picture

    /// The lose panel's words for what ended the match.
    static std::string DefeatCause(EHitCause cause);

private:
    engine::Routine ShowAfterDelay(bool win);
    void ShowWin();
    void ShowLose();
};

}  // namespace Velkor
