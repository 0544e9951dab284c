/*
 * Builds a running ad set-up for a test and lets it advance time by frames. The constructor
 * installs the simulated service, resets OrvaneInternal, registers the assets and only then loads
 * the scene whose object carries OrvaneSDK, so the assets are in place when that object is
 * created. Answers collects what the requests' callbacks report.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "game/ads/GameInfos.h"
#include "game/ads/MediationSdk.h"
#include "game/ads/OrvaneCustomConstants.h"
#include "game/ads/OrvaneInternal.h"
#include "game/ads/OrvaneSDK.h"

// An engine whose simulated mediation service answers by `policy`, the ad settings and constants
// registered as the scene registers them, and the SDK's root object in a scene. Time passes by
// 60 frames a second of the simulated clock.
class AdsFixture {
public:
    static constexpr const char* kKey = "fixture-key-7f3a9c";
    static constexpr const char* kRewarded = "unit-rewarded";
    static constexpr const char* kInterstitial = "unit-interstitial";
    static constexpr const char* kBanner = "unit-banner";

    // Options are chained, as in Setup().Policy(p).Delay(0): each setter assigns, then the comma
    // operator yields *this.
    struct Setup {
        Orvane::EAdsPolicy policy = Orvane::EAdsPolicy::Watch;
        bool settings = true;
        int interstitialDelay = 30;
        std::filesystem::path dataFolder;
        Orvane::SimulatedAdTimings timings;

        Setup& Policy(Orvane::EAdsPolicy p) { return policy = p, *this; }
        Setup& NoSettings() { return settings = false, *this; }
        Setup& Delay(int seconds) { return interstitialDelay = seconds, *this; }
        Setup& DataFolder(std::filesystem::path folder) {
            return dataFolder = std::move(folder), *this;
        }
        Setup& Timings(Orvane::SimulatedAdTimings t) { return timings = t, *this; }
    };

    // Members initialise in declaration order, so engine must stay declared above sdk, which
    // refers to the module installed in it.
    explicit AdsFixture(Setup setup)
        : engine([&] {
              engine::EngineConfig config;
              config.dataFolder = setup.dataFolder;
              return config;
          }()),
          sdk(engine.InstallModule(
              std::make_unique<Orvane::MediationSdk>(setup.policy, setup.timings))) {
        Orvane::OrvaneInternal::Reset();
        if (setup.settings) {
            Orvane::GameInfos infos;
            // Filled by position: the service key first, then the banner, interstitial and
            // rewarded ids.
            infos.Android = {kKey, kBanner, kInterstitial, kRewarded};
            infos.Other = infos.Android;
            engine::Resources::RegisterAsset(Orvane::GameInfos::kResource,
                                             std::make_shared<Orvane::GameInfos>(infos));
        }
        Orvane::OrvaneCustomConstants constants;
        constants.InterstitialDelay = setup.interstitialDelay;
        constants.BannerHeight = 150;
        engine::Resources::RegisterAsset(
            Orvane::OrvaneCustomConstants::kResource,
            std::make_shared<Orvane::OrvaneCustomConstants>(constants));
        engine.Scenes().Register(0, [](engine::Scene&) {
            engine::GameObject::Create("OrvaneSDK")->AddComponent<Orvane::TamsaSDK::OrvaneSDK>();
        });
        engine.LoadSceneNow(0);
    }
    // The body runs before the members are destroyed, so the engine still exists during the reset.
    ~AdsFixture() { Orvane::OrvaneInternal::Reset(); }

    Orvane::TamsaSDK::Advertisement::AdvertisementManager& Ads() {
        return *Orvane::TamsaSDK::OrvaneSDK::Advertisement();
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.3 s gives about 18.5, cut to 18,
    // and a product just under a whole number does not lose a frame.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// Long enough for the service to start and fill its first ads.
    void UntilAdsAreLoaded() { RunSeconds(2.0f); }

    engine::Engine engine;
    Orvane::MediationSdk& sdk;
};

/// Every answer one request got, in order.
struct Answers {
    std::vector<bool> values;
    // The callback holds a pointer to this object, so an Answers must outlive the requests it is
    // passed to and stay where it is meanwhile.
    std::function<void(bool)> Callback() {
        return [this](bool v) { values.push_back(v); };
    }
};
