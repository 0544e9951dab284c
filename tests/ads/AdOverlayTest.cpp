#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdOverlayComponent.h"
#include "game/scene/AdsBuilder.h"

namespace {

// A 1080 x 1920 screen (canvas units are pixels) with a game button over the whole screen under
// the ad layer of the game scene, its service answered by the player.
class AdOverlay : public ::testing::Test {
protected:
    AdOverlay() {
        engine.InstallModule(std::make_unique<Orvane::MediationSdk>(Orvane::EAdsPolicy::Player));
        const auto data = std::make_shared<Velkor::AdsData>(Velkor::AdsData::Load(GAME_ASSETS_DIR));
        engine.Scenes().Register(0, [this, data](engine::Scene&) {
            auto* canvas = engine::GameObject::Create("Game")->AddComponent<engine::ui::Canvas>();
            auto* image = canvas->gameObject()->AddComponent<engine::ui::Image>();
            image->SetSprite(engine::ui::SpriteFactory::White());
            canvas->gameObject()->AddComponent<engine::ui::Button>()->onClick().AddListener(
                [this] { ++gameClicks; });
            Velkor::AdsBuilder::Build(*data);
        });
        engine.LoadSceneNow(0);
        engine.RunFrames(120);  // the service starts and fills its ads
    }
    ~AdOverlay() override { Orvane::OrvaneInternal::Reset(); }

    void Click(glm::vec2 at) {
        events.Feed().Press(at);
        engine.Frame();
        events.Feed().Release(at);
        engine.Frame();
    }

    engine::Engine engine;
    engine::ui::UiSystem& ui = engine.Module<engine::ui::UiSystem>();
    engine::ui::UiEventSystem& events = engine.Module<engine::ui::UiEventSystem>();
    int gameClicks = 0;
    const glm::vec2 middle{540, 960};
    const glm::vec2 closeButton{890, 1820};  // top right, 300 x 120, 40 from the edges
};

// While the video plays, a tap on the game under it (a reward button, say) reaches nothing; the
// close button ends the video before its reward: false, once; then the game takes taps again.
TEST_F(AdOverlay, TheVideoCoversTheGameUntilItsCloseButton) {
    Click(middle);
    EXPECT_EQ(gameClicks, 1);
    Answers answers;
    Orvane::TamsaSDK::OrvaneSDK::Advertisement()->ShowRewardedVideo(answers.Callback());
    engine.RunFrames(70);  // 1.2 s of the 5 s video
    auto* overlay = engine::FindObjectOfType<Orvane::AdOverlayComponent>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->adRoot->ActiveInHierarchy());
    EXPECT_EQ(overlay->title->GetText(), "Video");
    EXPECT_EQ(overlay->countdown->GetText(), "4");

    Click(middle);
    EXPECT_EQ(gameClicks, 1) << "the ad takes every tap";
    EXPECT_TRUE(answers.values.empty());
    Click(closeButton);
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_FALSE(overlay->adRoot->ActiveInHierarchy());
    engine.RunFrames(600);
    Click(middle);
    EXPECT_EQ(gameClicks, 2);
    EXPECT_EQ(answers.values, std::vector<bool>{false});
}

}  // namespace
