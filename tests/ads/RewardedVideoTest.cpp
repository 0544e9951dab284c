#include <algorithm>

#include "AdsFixture.h"

using Orvane::EAdsPolicy;

namespace {

struct PolicyCase {
    EAdsPolicy policy;
    bool answer;
    bool showsAVideo;
};

// A video watched to its end answers true although its closing follows; one closed early, or
// none to show, answers false; each exactly once, however long the game runs on.
TEST(RewardedVideo, AnswersExactlyOnceUnderEachPolicy) {
    engine::LogCapture log;  // no fill also fails the banner, with its error line
    for (const PolicyCase c :
         {PolicyCase{EAdsPolicy::Watch, true, true}, PolicyCase{EAdsPolicy::Close, false, true},
          PolicyCase{EAdsPolicy::None, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        AdsFixture ads(AdsFixture::Setup().Policy(c.policy));
        ads.UntilAdsAreLoaded();
        Answers answers;
        ads.Ads().ShowRewardedVideo(answers.Callback());
        EXPECT_EQ(ads.sdk.AdOnScreen() != nullptr, c.showsAVideo);
        if (!c.showsAVideo) {
            EXPECT_EQ(answers.values, std::vector<bool>{false}) << "at once";
        }
        ads.RunSeconds(30.0f);
        EXPECT_EQ(answers.values, std::vector<bool>{c.answer});
        EXPECT_EQ(ads.sdk.AdOnScreen(), nullptr);
    }
}

// The mixed policy of long runs answers each request exactly once, and in a handful of requests
// takes the watched, the closed and the unfilled path (a failed load, retried).
TEST(RewardedVideo, TheMixedPolicyTakesEveryPathAndAnswersOnce) {
    engine::LogCapture log;
    AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::Mixed));
    Answers answers;
    int shown = 0, failedLoads = 0;
    ads.sdk.OnRewardedAdLoadFailedEvent.Add(
        [&](const std::string&, const std::string&) { ++failedLoads; });
    for (int request = 0; request < 8; ++request) {
        ads.RunSeconds(30.0f);  // loads, or fails and retries
        ads.Ads().ShowRewardedVideo(answers.Callback());
        shown += ads.sdk.AdOnScreen() != nullptr;
        ads.RunSeconds(30.0f);
        ASSERT_EQ(answers.values.size(), size_t(request + 1));
    }
    const auto watched = std::count(answers.values.begin(), answers.values.end(), true);
    EXPECT_GT(watched, 0);
    EXPECT_LT(watched, shown);  // some shown videos were closed early
    EXPECT_GT(failedLoads, 0);
}

// The service repeating its notifications (a reward twice, the closing twice) still gives one
// answer: the first notification drops every handler of the request.
TEST(RewardedVideo, RepeatedNotificationsGiveOneAnswer) {
    AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::Player));
    ads.UntilAdsAreLoaded();
    Answers answers;
    ads.Ads().ShowRewardedVideo(answers.Callback());
    const Orvane::AdInfo info{AdsFixture::kRewarded, "Simulated", 0.01};
    ads.sdk.OnRewardedAdReceivedRewardEvent.Invoke(AdsFixture::kRewarded, info);
    ads.sdk.OnRewardedAdReceivedRewardEvent.Invoke(AdsFixture::kRewarded, info);
    ads.sdk.OnRewardedAdHiddenEvent.Invoke(AdsFixture::kRewarded, info);
    ads.sdk.OnRewardedAdDisplayFailedEvent.Invoke(AdsFixture::kRewarded, "late", info);
    EXPECT_EQ(answers.values, std::vector<bool>{true});
}

// A tap on a reward button while a video plays asks again: that request is refused at once and
// the video on screen still answers its own request once.
TEST(RewardedVideo, ASecondRequestWhileOnePlaysIsRefused) {
    engine::LogCapture log;
    AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::Watch));
    ads.UntilAdsAreLoaded();
    Answers first, second;
    ads.Ads().ShowRewardedVideo(first.Callback());
    ads.RunSeconds(1.0f);
    ads.Ads().ShowRewardedVideo(second.Callback());
    EXPECT_EQ(second.values, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "A rewarded video is already showing"));
    ads.RunSeconds(30.0f);
    EXPECT_EQ(first.values, std::vector<bool>{true});
    EXPECT_EQ(second.values, std::vector<bool>{false});
}

// A video left on screen that never reaches an answer (its end never comes, nobody closes it)
// is given up after the timeout, once; closing it afterwards answers nothing more.
TEST(RewardedVideo, AVideoThatNeverAnswersIsGivenUpOnce) {
    engine::LogCapture log;
    Orvane::SimulatedAdTimings endless;
    endless.rewardedSeconds = 1.0e9f;
    AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::Player).Timings(endless));
    ads.UntilAdsAreLoaded();
    Answers answers;
    ads.Ads().ShowRewardedVideo(answers.Callback());
    const double timeout = Orvane::Internal::Advertisement::MAXManager::kAnswerTimeoutSeconds;
    ads.RunSeconds(static_cast<float>(timeout) - 1.0f);
    EXPECT_TRUE(answers.values.empty());
    ads.RunSeconds(2.0f);
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    ads.sdk.CloseAd();
    ads.RunSeconds(1.0f);
    EXPECT_EQ(answers.values, std::vector<bool>{false});
}

}  // namespace
