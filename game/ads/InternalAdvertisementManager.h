#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "game/ads/AdvertisementBase.h"
#include "game/ads/GameInfos.h"
#include "game/ads/MAXManager.h"
#include "game/ads/OrvaneCustomConstants.h"

// The internal advertisement manager of the SDK layer. Its class has the name of the public one
// (TamsaSDK::Advertisement::AdvertisementManager, AdvertisementManager.h) in another namespace,
// hence this file's name.
namespace Orvane::Internal::Advertisement {

/// Between the game's requests and the ad provider: answers at once when there is no provider,
/// holds interstitials back for the interval after the last ad, and stamps the time of every
/// answered request.
class AdvertisementManager : public AdvertisementBase {
public:
    using LocalTime = std::chrono::system_clock::time_point;
    using LocalClock = std::function<LocalTime()>;

    /// With `settings` null there is no provider. `now` gives the local date and time (by
    /// default: the wall clock at the first call, then the engine's real time since then, which
    /// a headless run simulates).
    AdvertisementManager(const GameInfos* settings, const OrvaneCustomConstants& constants,
                         LocalClock now = {});

    /// The provider, or null when the settings were missing.
    MAXManager* Provider() const { return _advertisement.get(); }
    /// The moment of the last answered rewarded video or interstitial request; the earliest
    /// representable moment before any.
    LocalTime LastInterstitialShowed() const { return _lastInterstitialShowed; }
    int InterstitialDelay() const { return interstitialDelay_; }

    void Initialize() override;
    void ShowRewardedVideo(AnswerCallback rewardedFinished) override;
    void ShowInterstitial(AnswerCallback onDone) override;
    void ShowBanner(DoneCallback onDone) override;
    void HideBanner() override;
    bool IsRewardedVideoAvailable() override;
    bool IsInterstitialAvailable() override;
    void ShowTestSuite() override;
    void Update() override;

    /// The default clock (see the constructor).
    static LocalTime LocalNow();

private:
    /// Whether fewer than InterstitialDelay seconds have passed since the last ad.
    bool WithinInterval() const;

    std::unique_ptr<MAXManager> _advertisement;
    LocalTime _lastInterstitialShowed = LocalTime::min();
    int interstitialDelay_ = 0;
    LocalClock now_;
};

}  // namespace Orvane::Internal::Advertisement
