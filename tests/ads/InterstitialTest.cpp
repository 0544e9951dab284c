#include "AdsFixture.h"

using Orvane::EAdsPolicy;

namespace {

enum class Ask { Interstitial, RewardedVideo };

struct Step {
    float afterSeconds;  // since the previous step's answer
    Ask ask;
    bool answer;
};

// Interstitials keep InterstitialDelay (30 s) after the last ad that reached the provider: the
// first after launch is not held back; one 10 s later is refused without showing anything; one
// 30 s after is shown; a rewarded video counts as the last ad too.
TEST(Interstitial, TheIntervalHoldsBackAnAdAfterTheLastOne) {
    AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::Watch).Delay(30));
    ads.UntilAdsAreLoaded();
    EXPECT_EQ(ads.sdk.AdOnScreen(), nullptr);
    const Step steps[] = {
        {0.0f, Ask::Interstitial, true},    // the first request after launch
        {10.0f, Ask::Interstitial, false},  // 10 s after: held back
        {20.5f, Ask::Interstitial, true},   // 30.5 s after the last answer
        {31.0f, Ask::RewardedVideo, true},  // a video, watched
        {5.0f, Ask::Interstitial, false},   // within the interval after the video
        {25.5f, Ask::Interstitial, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& step = steps[i];
        ads.RunSeconds(step.afterSeconds);
        Answers answers;
        if (step.ask == Ask::Interstitial)
            ads.Ads().ShowInterstitial(answers.Callback());
        else
            ads.Ads().ShowRewardedVideo(answers.Callback());
        if (!step.answer) {
            EXPECT_EQ(answers.values, std::vector<bool>{false}) << "at once";
            EXPECT_EQ(ads.sdk.AdOnScreen(), nullptr) << "nothing shown";
            continue;
        }
        ASSERT_NE(ads.sdk.AdOnScreen(), nullptr);
        for (int tenth = 0; tenth < 200 && answers.values.empty(); ++tenth) ads.RunSeconds(0.1f);
        EXPECT_EQ(answers.values, std::vector<bool>{true});
    }
}

// An interstitial closed early was still shown and closed: true. None ready: "Interstitial is
// not ready" and false.
TEST(Interstitial, AnswersByWhatWasShown) {
    for (const EAdsPolicy policy : {EAdsPolicy::Close, EAdsPolicy::None}) {
        engine::LogCapture log;
        AdsFixture ads(AdsFixture::Setup().Policy(policy));
        ads.UntilAdsAreLoaded();
        Answers answers;
        ads.Ads().ShowInterstitial(answers.Callback());
        ads.RunSeconds(10.0f);
        const bool shown = policy == EAdsPolicy::Close;
        EXPECT_EQ(answers.values, std::vector<bool>{shown});
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, "Interstitial is not ready"), !shown);
    }
}

}  // namespace
