#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/ads/LocalAnalyticsSink.h"

// The analytics side of the advertising layer: the internal manager of the SDK layer (the public
// one is TamsaSDK::AnalyticsComponent). Kept apart from the internal advertisement manager's file,
// whose class has the same name in another namespace.
namespace Orvane::Internal::Analytics {

/// The events an impression is reported as.
inline constexpr const char* kBannerImpression = "banner_impression";
inline constexpr const char* kInterstitialImpression = "interstitial_impression";
inline constexpr const char* kRewardedVideoImpression = "rewarded_video_impression";

/// One ad impression as the analytics service receives it; the revenue is already text.
struct AdImpression {
    std::string event;
    std::string adUnit;
    std::string revenue;
    std::string country;
    std::string network;
};

/// Starts the analytics service (here the local sink) and hands it the ad impressions.
/// Impressions reported before the start are kept and written at the start.
class AnalyticsManager {
public:
    /// Starts once; later calls do nothing. `dataFolder` empty: lines kept in memory only.
    void Initialize(const std::filesystem::path& dataFolder);
    bool IsInitialized() const { return initialized_; }
    void ReportAdImpression(const AdImpression& impression);
    const LocalAnalyticsSink& Sink() const { return sink_; }

    /// A revenue as invariant text: the shortest form that reads back as the same number, with
    /// a point, whatever the locale ("0.0125", "0", "1e-07").
    static std::string RevenueText(double revenue);
    /// The line of one impression: {"event","adUnit","revenue","country","network"}, in that
    /// order, all text.
    static std::string Line(const AdImpression& impression);

private:
    LocalAnalyticsSink sink_;
    std::vector<AdImpression> early_;  // reported before the start
    bool initialized_ = false;
};

}  // namespace Orvane::Internal::Analytics
