#include <filesystem>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "../game_scene/TempFolder.h"
#include "AdsFixture.h"
#include "game/ads/InternalAnalyticsManager.h"

using Orvane::EAdsPolicy;
using Orvane::Internal::Analytics::AnalyticsManager;

namespace {

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every impression is one line, one JSON object of text fields in a fixed order, appended to the
// file in the player's data folder: the banner when it loads and again when it is shown, then
// each interstitial and video shown.
TEST(Analytics, EachImpressionIsOneLineOfTheFile) {
    const std::filesystem::path folder = TempFolderForThisTest("ads-analytics");
    std::filesystem::create_directories(folder);
    {
        AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::Watch).Delay(0).DataFolder(folder));
        ads.Ads().ShowBanner();
        ads.UntilAdsAreLoaded();
        ads.Ads().ShowRewardedVideo({});
        ads.RunSeconds(10.0f);
        ads.Ads().ShowInterstitial({});
        ads.RunSeconds(10.0f);
    }
    const std::vector<std::string> lines = FileLines(folder / "analytics.jsonl");
    std::filesystem::remove_all(folder);
    ASSERT_EQ(lines.size(), 4u);
    const char* banner =
        R"({"event":"banner_impression","adUnit":"unit-banner","revenue":"0.0125",)"
        R"("country":"ZZ","network":"Simulated"})";
    EXPECT_EQ(lines[0], banner);
    EXPECT_EQ(lines[1], banner);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "rewarded_video_impression");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["adUnit"], "unit-interstitial");
}

// Regression: every showing of the banner after its load (one per level) was written with all
// its fields empty.
TEST(Analytics, EveryBannerShownIsWrittenWithItsFields) {
    const std::filesystem::path folder = TempFolderForThisTest("ads-banner-lines");
    std::filesystem::create_directories(folder);
    {
        AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::Watch).Delay(0).DataFolder(folder));
        for (int level = 0; level < 4; ++level) {
            ads.Ads().ShowBanner();
            ads.RunSeconds(3.0f);
            ads.Ads().HideBanner();
            ads.RunSeconds(1.0f);
        }
    }
    const std::vector<std::string> lines = FileLines(folder / "analytics.jsonl");
    std::filesystem::remove_all(folder);
    ASSERT_EQ(lines.size(), 5u) << "the load and four showings";
    for (const std::string& line : lines) {
        const nlohmann::json impression = nlohmann::json::parse(line);
        EXPECT_EQ(impression["event"], "banner_impression");
        for (const char* field : {"adUnit", "revenue", "country", "network"})
            EXPECT_FALSE(impression[field].get<std::string>().empty()) << field << " in " << line;
    }
}

// Revenue is invariant text that reads back as the same number, whatever the locale; a number
// the service could not have meant is written as 0.
TEST(Analytics, RevenueIsInvariantText) {
    const std::pair<double, const char*> cases[] = {
        {0.0125, "0.0125"},
        {0.0, "0"},
        {1234.5, "1234.5"},
        {1.0e-7, "1e-07"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& [revenue, text] : cases)
        EXPECT_EQ(AnalyticsManager::RevenueText(revenue), text);
}

// The service's key is a secret of the settings: nothing in the log shows it.
TEST(Analytics, TheKeyIsNeverLogged) {
    engine::LogCapture log;
    {
        AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::None));
        ads.UntilAdsAreLoaded();
        ads.Ads().ShowTestSuite();
        ads.Ads().ShowRewardedVideo({});
        ads.RunSeconds(2.0f);
        EXPECT_TRUE(ads.sdk.HasSdkKey());
    }
    EXPECT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(AdsFixture::kKey), std::string::npos);
}

}  // namespace
