#pragma once

#include <functional>

namespace Orvane::Internal::Advertisement {

/// What every layer of the advertising facade answers: three kinds of ad, each request turned
/// into exactly one completion callback.
class AdvertisementBase {
public:
    using AnswerCallback = std::function<void(bool)>;
    using DoneCallback = std::function<void()>;

    virtual ~AdvertisementBase() = default;

    virtual void Initialize() = 0;
    /// `rewardedFinished(true)` when the video was watched to its reward, false otherwise.
    virtual void ShowRewardedVideo(AnswerCallback rewardedFinished) = 0;
    /// `onDone(true)` when an interstitial was shown and closed, false when none was shown.
    virtual void ShowInterstitial(AnswerCallback onDone) = 0;
    /// `onDone` (may be empty) runs once the banner is up.
    virtual void ShowBanner(DoneCallback onDone) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    /// Opens the mediation service's debugging screen.
    virtual void ShowTestSuite() = 0;
    /// Once per frame: a provider gives up here on an ad that never answered.
    virtual void Update() {}
};

}  // namespace Orvane::Internal::Advertisement
