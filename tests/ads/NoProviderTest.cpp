/*
 * Sends each kind of advertisement request to a manager built without settings and checks that one
 * answer and one log line come back. A table row pairs a request, wrapped so that whatever it
 * returns or calls back lands in an Answers list, with the log text it must produce. The loop
 * builds a new fixture for each row, so nothing carries over from one request to the next.
 */
#include "AdsFixture.h"

namespace {

using Manager = Orvane::TamsaSDK::Advertisement::AdvertisementManager;

struct RequestCase {
    const char* name;
    std::function<void(Manager&, Answers&)> request;
    const char* message;
};

// Without the settings asset there is no provider: every request answers at once, with the
// plain-level message of its kind, and the banner's callback still runs.
TEST(NoProvider, EveryRequestAnswersAtOnceWithItsMessage) {
    const RequestCase cases[] = {
        {"rewarded video", [](Manager& m, Answers& a) { m.ShowRewardedVideo(a.Callback()); },
         "Advertisement configuration no present"},
        {"interstitial", [](Manager& m, Answers& a) { m.ShowInterstitial(a.Callback()); },
         "Advertisement configuration not present"},
        {"banner", [](Manager& m, Answers& a) { m.ShowBanner([&a] { a.values.push_back(true); }); },
         "Advertisement configuration not present"},
        {"video available",
         [](Manager& m, Answers& a) { a.values.push_back(m.IsRewardedVideoAvailable()); },
         "Advertisement configuration not present"},
        {"interstitial available",
         [](Manager& m, Answers& a) { a.values.push_back(m.IsInterstitialAvailable()); },
         "Advertisement configuration not present"},
        {"debugging screen",
         [](Manager& m, Answers& a) {
             // This call hands back no answer, so the row records false itself to meet the
             // one-answer check below.
             m.ShowTestSuite();
             a.values.push_back(false);
         },
         "Advertisement configuration no present"},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture must exist before the fixture, because the start-up message is logged while
        // the fixture is constructed. It is cleared afterwards so that the exact comparison at the
        // end sees the request's line alone.
        engine::LogCapture log;
        AdsFixture ads(AdsFixture::Setup().NoSettings());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Advertisement configuration not present"))
            << "the start-up";
        log.Clear();
        Answers answers;
        c.request(ads.Ads(), answers);
        ads.engine.Frame();  // the banner's wait sees no provider on its first check
        ASSERT_EQ(answers.values.size(), 1u);
        EXPECT_EQ(answers.values[0], std::string(c.name) == "banner");
        EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{c.message});
    }
}

}  // namespace
