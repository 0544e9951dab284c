#pragma once

#include <string>
#include <vector>

#include "game/ads/AdvertisementBase.h"
#include "game/ads/GameInfos.h"
#include "game/ads/MediationSdk.h"

namespace Orvane::Internal::Advertisement {

/// The mediation wrapper: drives the mediation service (MediationSdk, the engine's module) with
/// the ad units of one platform's settings, keeps one interstitial and one rewarded video loaded,
/// reports impressions to analytics and answers each request exactly once.
class MAXManager : public AdvertisementBase {
public:
    /// Real seconds after which a shown ad that sent neither its end nor its closing is given up
    /// (answered false), so that a stuck ad cannot hold the game forever.
    static constexpr double kAnswerTimeoutSeconds = 120.0;

    explicit MAXManager(const GameInfos& settings,
                        EConfigurationType type = EConfigurationType::Android);
    ~MAXManager() override;
    MAXManager(const MAXManager&) = delete;
    MAXManager& operator=(const MAXManager&) = delete;

    /// Set when the mediation service reports that it has started.
    bool IsInitialized() const { return IsInitialized_; }
    EConfigurationType ConfigurationType() const { return ConfigurationType_; }

    /// Registers with the current engine's mediation service, sets the key, starts it and passes
    /// it the stored advertising consent.
    void Initialize() override;
    void ShowRewardedVideo(AnswerCallback rewardedFinished) override;
    void ShowInterstitial(AnswerCallback onDone) override;
    void ShowBanner(DoneCallback onDone) override;
    void HideBanner() override;
    bool IsRewardedVideoAvailable() override;
    bool IsInterstitialAvailable() override;
    void ShowTestSuite() override;
    void Update() override;

private:
    /// One request waiting for the service's answer; its one-shot handlers are owned by it.
    struct Request {
        const char* what = "";
        AnswerCallback answer;
        double since = 0.0;  // real seconds when it was handed over
        bool active = false;
    };

    const GameConfiguration& Units() const { return settings_.Configuration(ConfigurationType_); }
    void RegisterHandlers();
    void OnSdkInitialized();
    void ReportImpression(const char* event, const std::string& adUnit, const AdInfo& info);
    void Begin(Request& request, const char* what, AnswerCallback answer);
    /// Answers `request` once: drops its handlers first, so nothing can answer it again.
    void Answer(Request& request, bool value);
    void RemoveRequestHandlers(Request& request);
    void Unsubscribe(const void* owner);

    GameInfos settings_;
    EConfigurationType ConfigurationType_;
    bool IsInitialized_ = false;
    MediationSdk* sdk_ = nullptr;  // the current engine's module, from Initialize on
    Request rewarded_;
    Request interstitial_;
    std::vector<DoneCallback> bannerWaiting_;  // ShowBanner callbacks until the banner is up
};

}  // namespace Orvane::Internal::Advertisement
