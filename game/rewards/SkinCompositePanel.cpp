/*
 * Fills the reward skin's picture by the progress the level earned, then offers what the new total
 * allows. Activate hides the buttons and starts the fill tween, whose end calls OnDrawFinished: a
 * total below 1 shows only the next button, a full one leads to claiming or refusing. Claiming
 * goes through a rewarded video. Both ways out reset the player's progress and move the chain on
 * through the top parent. The running total lives in the player data, the level's share in the
 * game data.
 */
#include "game/rewards/SkinCompositePanel.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/ads/OrvaneSDK.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/CoinsSpawner.h"

namespace Velkor {

void SkinCompositePanel::Awake() {
    if (refuseAwardBtn) refuseAwardBtn->onClick().AddListener([this] { RefuseReward(); });
    if (claimBtn) claimBtn->onClick().AddListener([this] { Claim(); });
    // Pressing it advances the chain already (wired when the chain was built).
    if (NextBtn) NextBtn->onClick().AddListener([this] { Show(NextBtn.get(), false); });
    if (rewardProgress) rewardProgress->gameObject()->SetActive(false);
}

void SkinCompositePanel::Activate() {
    CompositePanel::Activate();
    // A panel activated again may still show buttons from last time; which ones belong is known
    // only after the fill.
    Show(claimBtn.get(), false);
    Show(clainBtnShadow.get(), false);
    Show(NextBtn.get(), false);
    Show(refuseAwardBtn.get(), false);
    if (!_playerData || !_game) return;
    const MissionReward& reward = _game->LevelRewardInfo.SkinReward;
    SetSkinProgress(_playerData->rewardInfo.SkinProgress, _game->LevelRewardInfo.SkinProgress,
                    pictureOf ? pictureOf(reward.SpriteFill) : nullptr,
                    pictureOf ? pictureOf(reward.SpriteOutLine) : nullptr,
                    [this] { OnDrawFinished(); });
}

void SkinCompositePanel::SetPercent(float progress) {
    // The cast cuts off the fraction, so 0.999 reads 99% and 100% appears only at a full 1; 1.3 is
    // clamped to 100%.
    if (rewardProgress)
        rewardProgress->SetText(
            engine::Format("{0}%", static_cast<int>(std::clamp(progress, 0.0f, 1.0f) * 100.0f)));
}

void SkinCompositePanel::SetSkinProgress(float startProgress, float addProgress,
                                         const engine::ui::SpriteRef& currentRewardSprite,
                                         const engine::ui::SpriteRef& spriteOutLine,
                                         std::function<void()> onFillDone) {
    if (fillImage) {
        // Without a new sprite the image keeps the one it has.
        if (currentRewardSprite) fillImage->SetSprite(currentRewardSprite);
        fillImage->SetFillAmount(std::clamp(startProgress, 0.0f, 1.0f));
    }
    if (borderImage && spriteOutLine) borderImage->SetSprite(spriteOutLine);
    if (rewardProgress) rewardProgress->gameObject()->SetActive(true);
    SetPercent(startProgress);
    engine::ui::Image* fill = fillImage.get();
    // The tween runs on the unclamped total and only the display is clamped. From 0.8 with 0.5
    // added it goes to 1.3, so the picture is full after 40% of the duration and onFillDone still
    // waits for the end.
    engine::Tween::Number(startProgress, startProgress + addProgress, duration,
                          [this, fill](float progress) {
                              if (fill) fill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
                              SetPercent(progress);
                          })
        .SetEase(engine::Ease::Linear)
        .SetTarget(gameObject())
        .OnComplete([this, startProgress, addProgress, done = std::move(onFillDone)] {
            SetPercent(startProgress + addProgress);
            if (done) done();
        });
}

// Runs as the callback Activate passes after finding both data pointers set, so it uses them
// unchecked.
void SkinCompositePanel::OnDrawFinished() {
    _playerData->rewardInfo.SkinProgress += _game->LevelRewardInfo.SkinProgress;
    // The share has moved into the total; left in place, another Activate would add it again.
    _game->LevelRewardInfo.SkinProgress = 0.0f;
    if (_playerData->rewardInfo.SkinProgress >= 1.0f)
        StartCoroutine(AllowClaim());
    else
        Show(NextBtn.get(), true);
}

engine::Routine SkinCompositePanel::AllowClaim() {
    Show(claimBtn.get(), true);
    Show(clainBtnShadow.get(), true);
    // The claim button stands alone for three seconds before refusing becomes possible.
    co_await engine::WaitForSeconds(3.0f);
    Show(refuseAwardBtn.get(), true);
}

void SkinCompositePanel::Claim() {
    auto* ads = Orvane::TamsaSDK::OrvaneSDK::Advertisement();
    // With no ad service the press does nothing and the claim button stays.
    if (!ads) return;
    // No second request while a video plays: the button comes back only if it was closed early.
    Show(claimBtn.get(), false);
    ads->ShowRewardedVideo([this](bool complete) { OnRewardFinish(complete); });
}

void SkinCompositePanel::OnRewardFinish(bool rewardComplete) {
    if (!rewardComplete) {
        Show(claimBtn.get(), true);
        return;
    }
    GrantSkin();
    Show(claimBtn.get(), false);
    Show(clainBtnShadow.get(), false);
    Show(NextBtn.get(), true);
    // Reached only after a completed video, so one closed early does not count as watched.
    _game->AdsInfo.lastTimeSinceStartupWatchedAds = engine::Time::RealtimeSinceStartup();
    _game->AdsInfo.RewardWatched = true;
    getTopParent().ActivateNext();
}

void SkinCompositePanel::GrantSkin() {
    RewardInfo& info = _playerData->rewardInfo;
    // A skin callback from RewardCreator sends GrantItemSignal, which RewardGetterSystem answers
    // by adding the skin, and then equips it. It ignores both arguments.
    if (info.SkinRewardCallback) {
        MissionOverArgs args;
        info.SkinRewardCallback(this, args);
    }
    // No skin left to give: coins fly for show, the reward's own callback was cleared.
    if (info.SkinReward.eRewardType == ERewardType::Currency && _game->MoneyHolder())
        CoinsSpawner::EezySpawnCoins(_game->CoinPrefab(), &claimBtn->transform(),
                                     _game->MoneyHolder()->Position());
    // Progress beyond a full skin is dropped: 1.3 becomes 0, not 0.3.
    info.SkinProgress = 0.0f;
}

void SkinCompositePanel::RefuseReward() {
    // Refusing gives up the whole progress, so the next skin starts from 0 and no callback runs.
    _playerData->rewardInfo.SkinProgress = 0.0f;
    getTopParent().ActivateNext();
}

}  // namespace Velkor
