#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/CompositePanel.h"

namespace Velkor {

/// Fills the bar of progress towards the next skin by this level's share; a full bar offers the
/// skin for a rewarded video, or lets the player give it up.
class SkinCompositePanel : public CompositePanel {
public:
    using PictureOf = std::function<engine::ui::SpriteRef(const std::string& name)>;

    void Awake() override;
    void Activate() override;
    /// Fills from `startProgress` by `addProgress` over `duration`, the label counting along
    /// (never above 100 %); then calls `onFillDone`.
    void SetSkinProgress(float startProgress, float addProgress,
                         const engine::ui::SpriteRef& currentRewardSprite,
                         const engine::ui::SpriteRef& spriteOutLine,
                         std::function<void()> onFillDone);

    // Set in the scene.
    engine::Ref<engine::ui::Image> fillImage;
    engine::Ref<engine::ui::Image> borderImage;
    engine::Ref<engine::ui::Button> claimBtn;
    engine::Ref<engine::ui::Button> refuseAwardBtn;
    engine::Ref<engine::GameObject> clainBtnShadow;
    float duration = 1.0f;
    engine::Ref<engine::ui::Text> rewardProgress;
    PictureOf pictureOf;  // a reward's picture by its name

private:
    void OnDrawFinished();
    engine::Routine AllowClaim();
    void Claim();
    void OnRewardFinish(bool rewardComplete);
    void GrantSkin();
    void RefuseReward();
    void SetPercent(float progress);
};

}  // namespace Velkor
