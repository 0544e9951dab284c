#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "game/ads/EAdsPolicy.h"

namespace Orvane {

/// What the mediation service tells about one ad: its unit, the network that filled it and the
/// revenue it earned.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    double revenue = 0.0;
};

/// The simulated service's pace, in real seconds.
struct SimulatedAdTimings {
    float startSeconds = 0.5f;          // from InitializeSdk to the started notification
    float loadSeconds = 1.0f;           // from a load request to a filled (or failed) ad
    float rewardedSeconds = 5.0f;       // length of a rewarded video
    float interstitialSeconds = 3.0f;   // length of an interstitial
    float closeEarlySeconds = 1.0f;     // when the close policy closes an ad
    float closeAfterEndSeconds = 0.5f;  // when the watch policy closes an ad after its end
};

/// The ad-mediation service of the game, simulated inside it: ads are filled locally, shown as a
/// full-screen ad that a view draws (AdOverlayComponent) and answered by the player or by the
/// policy. It keeps the service's shape: a start, a key, one banner, interstitials and rewarded
/// videos loaded by ad unit, and notifications raised on the main thread as time passes.
/// An engine module: its clock is the engine's real (unscaled) time, simulated when headless.
class MediationSdk : public engine::EngineModule {
public:
    using AdEvent = engine::Event<const std::string&, const AdInfo&>;
    using FailEvent = engine::Event<const std::string&, const std::string&>;
    using DisplayFailEvent = engine::Event<const std::string&, const std::string&, const AdInfo&>;

    enum class EFormat { Interstitial, Rewarded };
    /// The ad on screen.
    struct ShownAd {
        EFormat format = EFormat::Interstitial;
        std::string adUnit;
        float elapsed = 0.0f;  // real seconds on screen
        float length = 0.0f;   // seconds until its end (the reward of a video)
        bool rewarded = false;
    };

    static constexpr const char* kNetworkName = "Simulated";
    static constexpr const char* kCountryCode = "ZZ";  // a code no country has
    static constexpr const char* kNoFill = "No fill";
    static constexpr const char* kAlreadyShowing = "Another ad is on screen";
    static constexpr double kRevenuePerImpression = 0.0125;

    explicit MediationSdk(EAdsPolicy policy = EAdsPolicy::Player, SimulatedAdTimings timings = {});

    EAdsPolicy Policy() const { return policy_; }
    const SimulatedAdTimings& Timings() const { return timings_; }

    /// The service's key; kept for the service only, never written to the log.
    void SetSdkKey(const std::string& key) { key_ = key; }
    bool HasSdkKey() const { return !key_.empty(); }
    void SetHasUserConsent(bool consent) { consent_ = consent; }
    bool HasUserConsent() const { return consent_; }
    /// Starts the service; OnSdkInitializedEvent follows after the start time.
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    std::string CountryCode() const { return kCountryCode; }

    /// Makes the banner of `adUnit` at the bottom centre of the screen and loads it.
    void CreateBanner(const std::string& adUnit);
    void ShowBanner(const std::string& adUnit);
    void HideBanner(const std::string& adUnit);
    /// Whether the banner is up and filled (a view draws it then).
    bool BannerVisible() const { return bannerShown_ && banner_.ready; }

    void LoadInterstitial(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit) const;
    void ShowInterstitial(const std::string& adUnit);
    void LoadRewardedAd(const std::string& adUnit);
    bool IsRewardedAdReady(const std::string& adUnit) const;
    void ShowRewardedAd(const std::string& adUnit);
    /// The service's debugging screen: in the simulation, one log line of its state.
    void ShowMediationDebugger();

    /// The ad on screen, or null; valid until the next call that changes it.
    const ShownAd* AdOnScreen() const { return shown_ ? &*shown_ : nullptr; }
    /// The ad's close button: hides the ad on screen (no reward if its end was not reached).
    void CloseAd();
    /// Lets `seconds` of real time pass: starts, loads, the ad's end and the policy's closing.
    void Advance(float seconds);
    void BeginFrame() override;

    engine::Event<> OnSdkInitializedEvent;
    AdEvent OnBannerLoadedEvent;
    FailEvent OnBannerLoadFailedEvent;
    AdEvent OnBannerExpandedEvent;
    AdEvent OnInterstitialLoadedEvent;
    FailEvent OnInterstitialLoadFailedEvent;
    AdEvent OnInterstitialDisplayedEvent;
    DisplayFailEvent OnInterstitialDisplayFailedEvent;
    AdEvent OnInterstitialHiddenEvent;
    AdEvent OnRewardedAdLoadedEvent;
    FailEvent OnRewardedAdLoadFailedEvent;
    AdEvent OnRewardedAdDisplayedEvent;
    DisplayFailEvent OnRewardedAdDisplayFailedEvent;
    AdEvent OnRewardedAdReceivedRewardEvent;
    AdEvent OnRewardedAdHiddenEvent;

private:
    /// One ad unit's fill: loading until `loadLeft` runs out, then ready (or failed).
    struct Slot {
        std::string adUnit;
        float loadLeft = -1.0f;  // below 0: no load in progress
        bool ready = false;
        EAdsPolicy answer = EAdsPolicy::Watch;  // how the loaded ad is answered
    };

    AdInfo Info(const std::string& adUnit) const {
        return {adUnit, kNetworkName, kRevenuePerImpression};
    }
    void AdvanceLoad(Slot& slot, float seconds, const AdEvent& loaded, const FailEvent& failed);
    void AdvanceShown(float seconds);
    void Show(Slot& slot, EFormat format, const std::string& adUnit);
    /// The answer of the next loaded ad: the policy, or with Mixed the next of a fixed sequence.
    EAdsPolicy NextAnswer();

    EAdsPolicy policy_;
    EAdsPolicy shownAnswer_ = EAdsPolicy::Watch;  // the answer of the ad on screen
    std::uint32_t mixedDraws_ = 0;
    SimulatedAdTimings timings_;
    std::string key_;
    bool consent_ = false;
    float startLeft_ = -1.0f;  // below 0: not starting
    bool initialized_ = false;
    Slot banner_;
    bool bannerShown_ = false;
    bool bannerExpandPending_ = false;
    Slot interstitial_;
    Slot rewarded_;
    std::optional<ShownAd> shown_;
};

}  // namespace Orvane
