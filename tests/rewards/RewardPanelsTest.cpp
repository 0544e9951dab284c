// The reward chain's panels on their own: the chain shows one leaf per step and tells when it
// has none left, the skin bar counts up to at most 100 % and offers the skin on a full bar, and
// the multiplier's zones are looked up with a bound belonging to the inner zone; a top panel
// with its press trigger moves on at a tap anywhere on it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/CompositePanel.h"
#include "game/rewards/MultiplyerArrow.h"
#include "game/rewards/SkinCompositePanel.h"

namespace {

using Velkor::CompositePanel;

// The fixture builds a bare Screen and Win hierarchy instead of loading the scene, so a test
// decides which panels the chain holds. Child hangs panels under Win, Root puts the chain's top on
// Win itself and hands it the two records, and the tests then step it with ActivateNext. Both
// chain tests create their children before they call Root.
class RewardPanels : public ::testing::Test {
protected:
    RewardPanels() : e(Config()) {
        e.Module<engine::TweenManager>();
        screen = engine::GameObject::Create("Screen");
        winGo = engine::GameObject::Create("Win", &screen->transform());
    }
    static engine::EngineConfig Config() {
        engine::EngineConfig c;
        c.frameDelta = 0.02;
        return c;
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so 1.2 s gives 60 frames even if the
    // division lands just below 60. The 0.02 has to match frameDelta in Config, or the waits no
    // longer last the seconds they name.
    void RunSeconds(double s) { e.RunFrames(static_cast<int>(s / 0.02 + 0.5)); }

    /// A panel under the win panel, made hidden as in the scene: the chain builds it.
    template <class T = CompositePanel>
    T* Child(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name, &winGo->transform());
        // Switched off before the component is added, so the panel starts on an inactive object
        // and a leaf seen active later was turned on by the chain.
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    CompositePanel* Root() {
        auto* root = winGo->AddComponent<CompositePanel>();
        root->InsertVelkroData(player, game);
        return root;
    }
    engine::ui::Button* Button(const std::string& name, CompositePanel& panel) {
        return engine::GameObject::Create(name, &panel.transform())
            ->AddComponent<engine::ui::Button>();
    }

    engine::Engine e;
    engine::GameObject* screen = nullptr;
    engine::GameObject* winGo = nullptr;
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    std::shared_ptr<Velkor::GameData> game = std::make_shared<Velkor::GameData>();
    engine::LogCapture log;
};

TEST_F(RewardPanels, TheChainShowsOneLeafPerStepAndKeepsTheLastOneWhenItEnds) {
    std::vector<CompositePanel*> leaves = {Child("A"), Child("B"), Child("C")};
    CompositePanel* root = Root();
    int ended = 0;
    root->OnTryActivateNextIfNoneLeft().Add([&](const CompositePanel*) { ++ended; });
    // Gives one digit per leaf in the order A, B, C, so "010" means only B is on. ActiveSelf reads
    // the leaf's own switch and ignores its parents.
    auto shown = [&] {
        std::string s;
        for (auto* leaf : leaves) s += leaf->gameObject()->ActiveSelf() ? "1" : "0";
        return s;
    };
    // The fourth entry repeats the third: a step with no leaf left keeps C on screen instead of
    // leaving the panel empty.
    const std::vector<std::string> expected = {"100", "010", "001", "001"};
    for (size_t step = 0; step < expected.size(); ++step) {
        root->ActivateNext();
        EXPECT_EQ(shown(), expected[step]) << "step " << step;
        // The event comes with the fourth call, at step 3, not when the last leaf is shown at step
        // 2.
        EXPECT_EQ(ended, step == 3 ? 1 : 0) << "step " << step;
    }
    // Each of the four ActivateNext calls is made on the root and warns once, including the call
    // that finds nothing left. The text is compared whole, so its double space matters.
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_EQ(
        std::count(warnings.begin(), warnings.end(), "activate next method called  on top parent"),
        4);
    const auto infos = log.Texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "who called me the great top parent??"),
              infos.end());
}

// Progress values are fractions of a full bar. The label stops at 100%, but savedAfter is the
// plain sum: 0.9 + 0.25 is shown as 100% and saved as 1.15.
struct SkinCase {
    float saved, share;
    const char* label;
    float savedAfter;
    bool claimOffered;
};

class SkinProgress : public RewardPanels, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinProgress, TheBarCountsUpToAtMostAHundredAndOffersAFullSkin) {
    const SkinCase c = GetParam();
    auto* skin = Child<Velkor::SkinCompositePanel>("Skin");
    skin->rewardProgress =
        engine::GameObject::Create("Label", &skin->transform())->AddComponent<engine::ui::Text>();
    skin->fillImage =
        engine::GameObject::Create("Fill", &skin->transform())->AddComponent<engine::ui::Image>();
    skin->claimBtn = Button("Claim", *skin);
    skin->refuseAwardBtn = Button("Refuse", *skin);
    skin->NextBtn = Button("Next", *skin);
    // The count-up takes 1 s, so the 1.2 s run below ends with the label at its final value.
    skin->duration = 1.0f;
    // Both records are filled before the chain is activated, because the panel reads its start
    // value and this level's share from them.
    player->rewardInfo.SkinProgress = c.saved;
    game->LevelRewardInfo.SkinProgress = c.share;
    CompositePanel* root = Root();
    root->ActivateNext();
    RunSeconds(1.2);

    EXPECT_EQ(skin->rewardProgress->GetText(), c.label);
    EXPECT_LE(skin->fillImage->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(player->rewardInfo.SkinProgress, c.savedAfter);
    // The share is moved, not copied: it is zero once added to the saved progress, so it cannot be
    // added a second time.
    EXPECT_FLOAT_EQ(game->LevelRewardInfo.SkinProgress, 0.0f);
    // Claim and Next exclude each other: a full bar offers the skin, while a partial one only lets
    // the player go on.
    EXPECT_EQ(skin->claimBtn->gameObject()->ActiveSelf(), c.claimOffered);
    EXPECT_EQ(skin->NextBtn->gameObject()->ActiveSelf(), !c.claimOffered);
    if (!c.claimOffered) return;
    // The refuse button has to be there by about 4.2 s after activation, counting the 1.2 s
    // already run.
    RunSeconds(3.0);
    ASSERT_TRUE(skin->refuseAwardBtn->gameObject()->ActiveSelf()) << "no way out of a full bar";
    skin->refuseAwardBtn->onClick().Invoke();
    // Refusing drops the whole 1.15, so the 0.15 above a full bar is not carried over to the next
    // skin.
    EXPECT_FLOAT_EQ(player->rewardInfo.SkinProgress, 0.0f) << "refusing keeps the full bar";
}

INSTANTIATE_TEST_SUITE_P(Shares, SkinProgress,
                         ::testing::Values(SkinCase{0.9f, 0.25f, "100%", 1.15f, true},
                                           SkinCase{0.5f, 0.25f, "75%", 0.75f, false},
                                           SkinCase{0.0f, 0.25f, "25%", 0.25f, false}));

TEST(MultiplyerArrowZones, ABoundBelongsToTheInnerZoneOnBothSides) {
    engine::Engine e;
    auto* arrow = engine::GameObject::Create("Arrow")->AddComponent<Velkor::MultiplyerArrow>();
    arrow->arrowTransformForRot = &engine::GameObject::Create("Pivot")->transform();
    // The two lists run in parallel: each angle is the outer bound of the zone whose multiplier
    // has the same index, so up to 12 degrees gives 5 and up to 32 gives 3.
    arrow->angles = {12, 32, 55};
    arrow->multiplyeers = {5, 3, 1.5f};
    struct Case {
        float degrees, mult;
    };
    // 12 still belongs to the first zone while 12.5 falls into the second, and -20 counts like 20.
    // 70 lies past the last bound of 55 and gives 5, the first multiplier.
    for (const Case c : {Case{0, 5}, Case{12, 5}, Case{12.5f, 3}, Case{-20, 3}, Case{32, 3},
                         Case{-54, 1.5f}, Case{70, 5}}) {
        arrow->arrowTransformForRot->SetLocalEulerAngles({0, 0, c.degrees});
        EXPECT_FLOAT_EQ(arrow->GetCurMult(), c.mult) << c.degrees << " degrees";
    }
    // A whole multiplier is written without decimals, a fractional one keeps them.
    EXPECT_EQ(Velkor::MultiplierText(2.0f), "x2");
    EXPECT_EQ(Velkor::MultiplierText(1.5f), "x1.5");
}

// A win panel on a canvas whose top panel has the press trigger: its leaves are drawn over it and
// a button sits on the second one. Presses go through the UI's pointer feed, as a finger's.
class PressAnywhere : public ::testing::Test {
protected:
    void Build(bool trigger) {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::ui::RectTransform* win = engine::ui::CreateUiObject(
            "Win", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        for (const char* name : {"A", "B"}) {
            engine::ui::RectTransform* leaf =
                engine::ui::CreateUiObject(name, &win->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {0, 0}, {600, 600});
            leaf->gameObject()->AddComponent<engine::ui::Image>();
            leaf->gameObject()->SetActive(false);
            leaves.push_back(leaf->gameObject()->AddComponent<CompositePanel>());
        }
        button = engine::ui::CreateUiObject("Next", &leaves[1]->transform(), {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200})
                     ->gameObject()
                     ->AddComponent<engine::ui::Button>();
        button->gameObject()->AddComponent<engine::ui::Image>();
        // Set up while switched off, as the scene sets its panels up: the panel is created when
        // it is first switched on.
        win->gameObject()->SetActive(false);
        root = win->gameObject()->AddComponent<CompositePanel>();
        root->addEventTriggerOnMain = trigger;
        win->gameObject()->SetActive(true);
        root->OnTryActivateNextIfNoneLeft().Add([this](const CompositePanel*) { ++ended; });
        ui.UpdateLayout();
        root->ActivateNext();  // the chain starts: leaf A
        e.Frame();
    }
    void Tap(glm::vec2 at) {
        events.Feed().Press(at);
        e.Frame();
        events.Feed().Release(at);
        e.Frame();
    }
    std::string Shown() const {
        std::string s;
        for (auto* leaf : leaves) s += leaf->gameObject()->ActiveSelf() ? "1" : "0";
        return s;
    }

    engine::Engine e;
    engine::ui::UiSystem& ui = e.Module<engine::ui::UiSystem>();
    engine::ui::UiEventSystem& events = e.Module<engine::ui::UiEventSystem>();
    std::vector<CompositePanel*> leaves;
    CompositePanel* root = nullptr;
    engine::ui::Button* button = nullptr;
    int ended = 0;
    engine::LogCapture log;
};

// A tap anywhere on the panel, beside its leaves or on one of them, moves the chain on; a tap
// on a button stays the button's.
TEST_F(PressAnywhere, ATapAnywhereOnATopPanelWithTheFlagMovesTheChainOn) {
    Build(true);
    ASSERT_EQ(Shown(), "10");
    Tap({60, 60});  // a corner of the screen, outside every leaf
    EXPECT_EQ(Shown(), "01");
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });
    Tap({540, 960});  // the button in the middle of leaf B
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Shown(), "01") << "the button's press moved the chain";
    Tap({540 + 250, 960});  // leaf B beside the button
    EXPECT_EQ(Shown(), "01") << "the last leaf stays";
    EXPECT_EQ(ended, 1);
}

TEST_F(PressAnywhere, WithoutTheFlagATapOnThePanelDoesNothing) {
    Build(false);
    Tap({60, 60});
    Tap({540 + 250, 960});
    EXPECT_EQ(Shown(), "10");
    EXPECT_EQ(ended, 0);
}

}  // namespace
