/*
 * Tests the banner at three levels: the manager with the simulated service, the background strip
 * by itself, and BannerSystem's choice by level count. The first and last use AdsFixture and let
 * simulated time pass; the strip test builds its own engine and calls SetBannerDisplayed directly,
 * with no wait for the service.
 */
#include "AdsFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/BannerSystem.h"

using Orvane::EAdsPolicy;

namespace {

// Opens the inherited player field so that a test can supply its own record.
class Banner : public Orvane::BannerSystem {
public:
    void Give(std::shared_ptr<Velkor::PlayerData> record) { player = std::move(record); }
};

// The banner waits for the service to start, comes up with its background strip (sized to
// BannerHeight), and goes with it; a failed fill is the error the layer writes.
TEST(Banner, WaitsForTheServiceThenShowsItsStrip) {
    AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::Watch));
    engine::GameObject* strip = engine::Resources::CreateTemplate("BannerBackground");
    engine::ui::CreateUiObject("Strip", &strip->transform());
    (void)strip;
    int done = 0;
    ads.Ads().ShowBanner([&done] { ++done; });
    // 18 frames, too few for the service to start, so the request is pending and its callback must
    // not have run yet.
    ads.RunSeconds(0.3f);
    EXPECT_FALSE(ads.sdk.IsInitialized());
    EXPECT_EQ(done, 0);
    ads.RunSeconds(3.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(ads.Ads().BannerDisplayed());
    EXPECT_TRUE(ads.sdk.BannerVisible());
    ads.Ads().HideBanner();
    EXPECT_FALSE(ads.Ads().BannerDisplayed());
    EXPECT_FALSE(ads.sdk.BannerVisible());
}

TEST(Banner, TheStripBehindTheBannerFollowsBannerDisplayed) {
    // The template must exist before the SDK's object wakes: a scene of its own.
    engine::Engine engine;
    engine.InstallModule(std::make_unique<Orvane::MediationSdk>(EAdsPolicy::Watch));
    Orvane::OrvaneInternal::Reset();
    auto constants = std::make_shared<Orvane::OrvaneCustomConstants>();
    constants->BannerHeight = 150;
    engine::Resources::RegisterAsset(Orvane::OrvaneCustomConstants::kResource, constants);
    engine::GameObject* strip = engine::Resources::CreateTemplate("BannerBackground");
    // Starts 10 high, so the 150 expected later has to come from BannerHeight, while the width of
    // 1080 must stay as it is.
    strip->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({1080.0f, 10.0f});
    engine.Scenes().Register(0, [](engine::Scene&) {
        engine::GameObject::Create("OrvaneSDK")->AddComponent<Orvane::TamsaSDK::OrvaneSDK>();
    });
    engine.LoadSceneNow(0);
    auto& ads = *Orvane::TamsaSDK::OrvaneSDK::Advertisement();
    engine::GameObject* background = ads.BannerBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->ActiveSelf());
    EXPECT_EQ(background->GetComponent<engine::ui::RectTransform>()->SizeDelta(),
              glm::vec2(1080.0f, 150.0f));
    ads.SetBannerDisplayed(true);
    EXPECT_TRUE(background->ActiveSelf());
    ads.SetBannerDisplayed(false);
    EXPECT_FALSE(background->ActiveSelf());
    // Loading the scene again runs the code that creates an OrvaneSDK object; the first manager
    // must stay in place and no second SDK may remain.
    engine.LoadSceneNow(0);
    EXPECT_EQ(Orvane::TamsaSDK::OrvaneSDK::Advertisement(), &ads) << "one SDK for the whole run";
    EXPECT_EQ(engine::FindObjectsOfType<Orvane::TamsaSDK::OrvaneSDK>().size(), 1u);
    Orvane::OrvaneInternal::Reset();
}

// The banner is asked for from the second level won on.
TEST(Banner, BannerSystemAsksFromTheSecondLevelOn) {
    // 1 and 2 are the two sides of the limit: levels > 1 is false for 1 and true for 2.
    for (const int levels : {0, 1, 2, 5}) {
        SCOPED_TRACE(levels);
        AdsFixture ads(AdsFixture::Setup().Policy(EAdsPolicy::Watch));
        auto record = std::make_shared<Velkor::PlayerData>();
        record->levelCount = levels;
        auto* system = engine::GameObject::Create("Banner")->AddComponent<Banner>();
        system->Give(record);
        system->OnInit();
        // Long enough for a requested banner to appear, so a false result for 0 or 1 does not
        // merely mean that it is still loading.
        ads.RunSeconds(3.0f);
        EXPECT_EQ(ads.Ads().BannerDisplayed(), levels > 1);
    }
}

}  // namespace
