#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIScreen.h"

namespace Velkor {

/// The end of a level: the win panel (with the reward chain's buttons) and the lose panel.
class ResultUIScreen : public UIScreen {
public:
    engine::GameObject* WinPanel() const { return winPanel.get(); }

    /// Switches both panels off.
    void HideBothPanels();
    /// Switches the win panel on and the lose panel off.
    void ShowWinPanel();
    /// Switches the lose panel on and the win panel off.
    void ShowLosePanel();

    // Set in the scene.
    engine::Ref<engine::GameObject> losePanel;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::ui::Button> RetryBtn;
    engine::Ref<engine::ui::Button> GetSkinBtn;
    engine::Ref<engine::ui::Button> GetChestBtn;
    engine::Ref<engine::ui::Button> GetExtraRewardBtn;
    engine::Ref<engine::ui::Button> SkipExtraRewardBtn;
    engine::Ref<engine::ui::Button> ClaimRewardBtn;
    engine::Ref<engine::ui::Text> loseCauseText;    // why the match was lost
    engine::Ref<engine::ui::Image> losePilotImage;  // the pilot the player wears

private:
    void SetPanels(bool win, bool lose);
};

}  // namespace Velkor
