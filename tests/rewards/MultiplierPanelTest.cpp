// The reward multiplier's panel with a rewarded video that is closed before its end: the arrow
// swings again and the result text it showed when it stopped goes with it.

#include <memory>

#include <gtest/gtest.h>

#include "../ads/AdsFixture.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/CompositePanel.h"
#include "game/rewards/IncreaseRewardCompositeUI.h"
#include "game/rewards/MultiplyerArrow.h"

namespace {

using Velkor::IncreaseRewardCompositeUI;
using Velkor::MultiplyerArrow;

// A root over the multiplier panel; its arrow has a pivot, a tip and a result text. Time passes
// by the ads fixture's 60 frames a second.
class MultiplierPanel : public ::testing::Test {
protected:
    MultiplierPanel() {
        ads.engine.Module<engine::TweenManager>();
        engine::GameObject* win = engine::GameObject::Create("Win");
        engine::GameObject* panelGo = engine::GameObject::Create("Multiplier", &win->transform());
        panelGo->SetActive(false);
        panel = panelGo->AddComponent<IncreaseRewardCompositeUI>();
        arrow = Under("Arrow", panelGo)->AddComponent<MultiplyerArrow>();
        arrow->angles = {10, 30, 60};
        arrow->multiplyeers = {5, 3, 2};
        arrow->arrowTransformForRot = &Under("Pivot", arrow->gameObject())->transform();
        arrow->arrowIndexer = &Under("Tip", arrow->arrowTransformForRot->gameObject())->transform();
        arrow->arrowIndexer->SetLocalPosition({0, 100, 0});
        arrow->textOfMultGO = Under("Result", panelGo);
        arrow->textOfMult = arrow->textOfMultGO->AddComponent<engine::ui::Text>();
        panel->multiplyerArrow = arrow;
        panel->claimBtn = Under("Claim", panelGo)->AddComponent<engine::ui::Button>();
        panel->refuseBtn = Under("Refuse", panelGo)->AddComponent<engine::ui::Button>();
        root = win->AddComponent<Velkor::CompositePanel>();
        root->InsertVelkroData(player, game);
        game->LevelRewardInfo.Money = 100;
        ads.UntilAdsAreLoaded();
    }
    static engine::GameObject* Under(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, &parent->transform());
    }
    static bool Shown(const engine::GameObject* go) { return go->ActiveInHierarchy(); }

    AdsFixture ads{AdsFixture::Setup().Policy(Orvane::EAdsPolicy::Close)};
    engine::LogCapture log;
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    std::shared_ptr<Velkor::GameData> game = std::make_shared<Velkor::GameData>();
    Velkor::CompositePanel* root = nullptr;
    IncreaseRewardCompositeUI* panel = nullptr;
    MultiplyerArrow* arrow = nullptr;
};

}  // namespace

// Regression: after a claim whose video was closed during its countdown, the arrow swung again
// while the big result text it had stopped on stayed on the screen.
TEST_F(MultiplierPanel, AnUnwatchedVideoSwingsTheArrowAgainWithoutItsOldResult) {
    root->ActivateNext();
    ads.RunSeconds(0.5f);
    EXPECT_TRUE(arrow->Moving());
    EXPECT_FALSE(Shown(arrow->textOfMultGO.get()));

    panel->claimBtn->onClick().Invoke();
    EXPECT_FALSE(arrow->Moving());
    EXPECT_TRUE(Shown(arrow->textOfMultGO.get())) << "the result shows while the arrow stands";
    ads.RunSeconds(0.5f);  // the result text's growth is under way
    EXPECT_TRUE(Shown(arrow->textOfMultGO.get()));

    ads.RunSeconds(2.5f);  // the pause before the video, then the video closed after a second
    ASSERT_TRUE(arrow->Moving()) << "swinging again";
    EXPECT_FALSE(Shown(arrow->textOfMultGO.get()));
    ads.RunSeconds(2.0f);  // and it stays hidden, the tweens of its growth notwithstanding
    EXPECT_FALSE(Shown(arrow->textOfMultGO.get()));
    EXPECT_TRUE(Shown(panel->claimBtn->gameObject()));
    EXPECT_EQ(game->LevelRewardInfo.Money, 100);
    EXPECT_FALSE(panel->Banked());

    // Claimed again, it stops and shows the multiplier it stands on now.
    panel->claimBtn->onClick().Invoke();
    EXPECT_TRUE(Shown(arrow->textOfMultGO.get()));
    EXPECT_EQ(arrow->textOfMult->GetText(), Velkor::MultiplierText(arrow->GetCurMult()));
}
