#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/CompositePanel.h"
#include "game/rewards/MultiplyerArrow.h"

namespace Velkor {

/// The first panel of a win: the level's coins and the swinging multiplier arrow. Claim stops
/// the arrow and plays a rewarded video that multiplies the coins; refuse, shown 3 s later, takes
/// the plain amount. Either way the amount is banked once and the chain moves on.
class IncreaseRewardCompositeUI : public CompositePanel {
public:
    void Awake() override;
    void Activate() override;
    void SetBaseRewardAmmount(int ammount);

    // Set in the scene.
    engine::Ref<MultiplyerArrow> multiplyerArrow;
    float rewardMultTextPunchScale = 1.5f;
    float timeToPunch = 0.3f;
    float timeToNormal = 0.3f;
    float delay = 0.5f;
    engine::Ref<engine::ui::Text> baseRewardAmmountText;
    engine::Ref<engine::ui::Button> claimBtn;
    engine::Ref<engine::ui::Button> refuseBtn;
    engine::Ref<engine::GameObject> claimBtnShadow;
    float btnBounceTime = 0.6f;
    float btnBouncePause = 0.4f;

    bool Banked() const { return banked_; }

private:
    engine::Routine TryGetExtraReward();
    void OnVideoAnswered(float mult, bool watched);
    void SetRewardAmmount();
    engine::Routine ActivateRefuseAfterSomeTime();
    void scaleBtnUp(float delayToBounce);

    bool videoPending_ = false;  // a claim is waiting for its video
    bool banked_ = false;
};

}  // namespace Velkor
