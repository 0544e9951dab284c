#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/AdvertisementBase.h"

namespace Orvane::TamsaSDK::Advertisement {

/// The advertisement manager the game calls (OrvaneSDK::Advertisement()): forwards to the
/// internal manager and keeps the strip shown behind the banner. Lives on the SDK's object,
/// which survives scene loads.
class AdvertisementManager : public engine::Component {
public:
    using AnswerCallback = Internal::Advertisement::AdvertisementBase::AnswerCallback;
    using DoneCallback = Internal::Advertisement::AdvertisementBase::DoneCallback;

    static constexpr const char* kBannerBackgroundTemplate = "BannerBackground";

    /// Copies the "BannerBackground" template under this object, sized to BannerHeight, hidden.
    void Awake() override;
    /// Lets the provider give up on an ad that never answered.
    void Update() override;

    /// `rewardedFinished(true)` when the video was watched to its reward, false otherwise.
    void ShowRewardedVideo(AnswerCallback rewardedFinished);
    /// `onDone(true)` when an interstitial was shown and closed, false when none was shown.
    void ShowInterstitial(AnswerCallback onDone);
    /// Waits until the mediation service has started, then shows the banner; `onDone` (may be
    /// empty) runs once it is up.
    void ShowBanner(DoneCallback onDone = {});
    void HideBanner();
    bool IsRewardedVideoAvailable();
    bool IsInterstitialAvailable();
    void Initialize();
    void ShowTestSuite();

    bool BannerDisplayed() const { return _bannerDisplayed; }
    /// A new value shows or hides the strip behind the banner; the same value does nothing.
    void SetBannerDisplayed(bool displayed);
    /// The strip behind the banner (the template's copy), or null without a template.
    engine::GameObject* BannerBackground() const { return BannerBackground_.get(); }

private:
    engine::Routine ShowBannerOnceStarted(DoneCallback onDone);

    bool _bannerDisplayed = false;
    engine::Ref<engine::GameObject> BannerBackground_;
};

}  // namespace Orvane::TamsaSDK::Advertisement
