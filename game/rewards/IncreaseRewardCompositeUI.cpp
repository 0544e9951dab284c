/*
 * Lets the player take the level's coins plain or multiplied by a rewarded video, then hands on to
 * the next panel. Both buttons end in SetRewardAmmount: refuse calls it directly, claim gets there
 * through TryGetExtraReward and OnVideoAnswered once the video was watched. videoPending_ and
 * banked_ keep the two routes from overlapping or paying twice.
 */
#include "game/rewards/IncreaseRewardCompositeUI.h"

#include "engine/anim/Tween.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/ads/OrvaneSDK.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"

namespace Velkor {

// Does not call the base Awake, so the hierarchy is built when InsertVelkroData or Deactivate
// first reaches this panel.
void IncreaseRewardCompositeUI::Awake() {
    if (claimBtn) claimBtn->onClick().AddListener([this] { StartCoroutine(TryGetExtraReward()); });
    if (refuseBtn) refuseBtn->onClick().AddListener([this] { SetRewardAmmount(); });
}

void IncreaseRewardCompositeUI::Activate() {
    CompositePanel::Activate();
    if (multiplyerArrow) multiplyerArrow->Launch();
    scaleBtnUp(0.0f);
    Show(refuseBtn.get(), false);
    SetBaseRewardAmmount(_game ? _game->LevelRewardInfo.Money : 0);
    StartCoroutine(ActivateRefuseAfterSomeTime());
}

void IncreaseRewardCompositeUI::SetBaseRewardAmmount(int ammount) {
    if (baseRewardAmmountText) baseRewardAmmountText->SetText(engine::Format("+{0}", ammount));
}

engine::Routine IncreaseRewardCompositeUI::ActivateRefuseAfterSomeTime() {
    co_await engine::WaitForSeconds(3.0f);
    Show(refuseBtn.get(), true);
}

// The button grows to 1.3 and then repeats the same tween, which leaves it there.
void IncreaseRewardCompositeUI::scaleBtnUp(float delayToBounce) {
    if (!claimBtn) return;
    engine::GameObject* button = claimBtn->gameObject();
    // Each round takes btnBounceTime plus the pause: with the defaults 0.6 + 0.4, a new tween
    // starts moving about every second.
    engine::Tween::Scale(button->transform(), glm::vec3(1.3f), btnBounceTime)
        .SetDelay(delayToBounce)
        .SetEase(engine::Ease::InOutBounce)
        .SetTarget(button)
        .OnComplete([this] { scaleBtnUp(btnBouncePause); });
}

engine::Routine IncreaseRewardCompositeUI::TryGetExtraReward() {
    auto* ads = Orvane::TamsaSDK::OrvaneSDK::Advertisement();
    if (videoPending_ || banked_ || !ads || !multiplyerArrow) co_return;
    videoPending_ = true;
    Show(claimBtn.get(), false);
    Show(claimBtnShadow.get(), false);
    // Freezes the arrow and shows what it points at before the video.
    multiplyerArrow->StopMoving();
    multiplyerArrow->ShowMult(rewardMultTextPunchScale, timeToPunch, timeToNormal);
    // The 3 s routine may still make the refuse button visible while the video is pending, so it
    // is made unclickable as well.
    if (refuseBtn) refuseBtn->SetInteractable(false);
    // The cast drops the fraction: 0.3 + 0.3 + 0.5 = 1.1 waits 1 second, and a sum below 1 does
    // not wait at all.
    const int wholeSeconds = static_cast<int>(timeToPunch + timeToNormal + delay);
    if (wholeSeconds > 0) co_await engine::WaitForSeconds(static_cast<float>(wholeSeconds));
    const float mult = multiplyerArrow->GetCurMult();
    ads->ShowRewardedVideo([this, mult](bool watched) { OnVideoAnswered(mult, watched); });
}

void IncreaseRewardCompositeUI::OnVideoAnswered(float mult, bool watched) {
    // Cleared first, because SetRewardAmmount returns at once while it is set.
    videoPending_ = false;
    if (!watched) {
        // Nothing changes: the arrow swings again and both buttons come back.
        multiplyerArrow->Launch();
        Show(claimBtn.get(), true);
        Show(claimBtnShadow.get(), true);
        if (refuseBtn) refuseBtn->SetInteractable(true);
        return;
    }
    // Rounds toward zero: 25 coins times 2.5 is 62.5 and pays 62.
    _game->LevelRewardInfo.Money =
        static_cast<int>(mult * static_cast<float>(_game->LevelRewardInfo.Money));
    multiplyerArrow->StopMoving();
    _game->AdsInfo.lastTimeSinceStartupWatchedAds = engine::Time::RealtimeSinceStartup();
    _game->AdsInfo.RewardWatched = true;
    SetRewardAmmount();
}

void IncreaseRewardCompositeUI::SetRewardAmmount() {
    if (banked_ || videoPending_ || !_playerData || !_game) return;
    banked_ = true;
    Show(claimBtn.get(), false);
    Show(claimBtnShadow.get(), false);
    _playerData->rewardInfo.Money += _game->LevelRewardInfo.Money;
    _game->LevelRewardInfo.Money = 0;
    getTopParent().ActivateNext();
}

}  // namespace Velkor
