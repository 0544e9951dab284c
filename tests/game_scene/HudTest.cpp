// The HUD of the real game scene at 540 x 960, driven by the element system: the balance, the
// key counter and the restart button, each in its states, and the round buttons beside them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/PlayerData.h"
#include "game/framework/UIElementSystem.h"
#include "game/scene/GameScene.h"
#include "tests/GameSceneHarness.h"
#include "tests/game_scene/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Velkor::Bootstrap;
using Velkor::EGamestate;

struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

Box BoundsOf(engine::Component* c) {
    Box box;
    c->GetComponent<engine::ui::RectTransform>()->WorldBounds(box.min, box.max);
    return box;
}

engine::ui::Button* ButtonNamed(const std::string& name) {
    for (auto* button : engine::FindObjectsOfType<engine::ui::Button>(true))
        if (button->gameObject()->Name() == name) return button;
    return nullptr;
}

// The game scene over a data folder of its own, a finger on the UI, 0.02 s a frame.
class HudTest : public testing::Test {
protected:
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }

    void Start(const std::string& record = "") {
        if (!record.empty()) engine::PrefsStore(folder).SetString("saveKey", record);
        engine::EngineConfig config;
        config.dataFolder = folder;
        config.frameDelta = 0.02;
        e = std::make_unique<engine::Engine>(config);
        BootGameScene(*e, GameSceneBoot().Finger(finger));
        Find();
    }
    void Find() {
        elements = engine::FindObjectOfType<Velkor::UIElementSystem>();
        ASSERT_TRUE(elements);
        ASSERT_TRUE(elements->MoneyCountImage() && elements->MoneyCountText() &&
                    elements->RestartButton() && elements->KeyCounterParent());
    }
    void RunSeconds(double seconds) { e->RunFrames(static_cast<int>(seconds / 0.02 + 0.5)); }
    void ChangeState(EGamestate state) {
        Bootstrap::ChangeGameState(state);
        e->RunFrames(1);
    }
    void Tap(glm::vec2 at) {
        const std::uint64_t now = e->GetClock().FrameCount();
        finger->Press(now + 1, at).Release(now + 3, at);
        e->RunFrames(4);
    }
    std::shared_ptr<Velkor::PlayerData> Player() const {
        return Bootstrap::CurrentRecord<Velkor::PlayerData>();
    }
    bool CoinsShown() const {
        return elements->MoneyCountImage()->gameObject()->ActiveInHierarchy();
    }
    bool RestartShown() const {
        return elements->RestartButton()->gameObject()->ActiveInHierarchy();
    }
    bool KeysShown() const {
        return elements->KeyCounterParent()->gameObject()->ActiveInHierarchy();
    }
    // Presses the HUD's restart button where a player sees it; true when the scene loaded anew.
    bool PressRestart() {
        const engine::Ref<engine::GameObject> before = elements->gameObject();
        Tap(BoundsOf(elements->RestartButton()).Centre());
        e->RunFrames(3);
        if (before) return false;
        Find();
        return true;
    }

    const fs::path folder = TempFolderForThisTest("hud");
    std::shared_ptr<engine::ScriptedInputSource> finger =
        std::make_shared<engine::ScriptedInputSource>();
    std::unique_ptr<engine::Engine> e;
    Velkor::UIElementSystem* elements = nullptr;
    engine::LogCapture log;
};

// Regression: the daily missions button sat under the balance, which slid over it a second into
// the level.
TEST_F(HudTest, TheRoundButtonsAndTheBalanceStayApartBeforeAndAfterItsSlide) {
    Start();
    const char* buttons[] = {"Missions", "Shop", "Settings", "Restart"};
    for (double after : {0.0, 3.0}) {
        RunSeconds(after);
        SCOPED_TRACE(after);
        std::vector<Box> boxes = {BoundsOf(elements->MoneyCountImage())};
        for (const char* name : buttons) {
            engine::ui::Button* button = ButtonNamed(name);
            ASSERT_TRUE(button && button->gameObject()->ActiveInHierarchy()) << name;
            boxes.push_back(BoundsOf(button));
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " and " << j;
    }
    const Box balance = BoundsOf(elements->MoneyCountImage());
    EXPECT_GE(balance.min.x, 0.0f) << "the balance slid in by then";
    EXPECT_LE(balance.max.x, 540.0f);
}

TEST_F(HudTest, TheBalanceShowsTheCoinsInTheStatesOfTheLevelButTheShop) {
    Start(R"({"Currencies":{"_money":740}})");
    EXPECT_EQ(elements->MoneyCountText()->GetText(), "740") << "the saved balance at once";
    EXPECT_TRUE(CoinsShown());
    Player()->Currencies.SetMoney(615);
    EXPECT_EQ(elements->MoneyCountText()->GetText(), "615");

    ChangeState(EGamestate::Shop);  // which shows a balance of its own
    EXPECT_FALSE(CoinsShown());
    ChangeState(EGamestate::Drawing);
    EXPECT_TRUE(CoinsShown());
    ChangeState(EGamestate::Game);
    EXPECT_TRUE(CoinsShown());
    ChangeState(EGamestate::Result);
    EXPECT_TRUE(CoinsShown()) << "the result's panels pay into it";
}

// The key counter is off while drawing, on in the fight (where it slides in to show the keys
// owned) and off again for the result, which has the chests.
TEST_F(HudTest, TheKeyCounterShowsOnlyInTheFightWithTheKeysOwned) {
    Start(R"({"completedLevelCount":1,"rewardInfo":{"KeysCount":2}})");
    EXPECT_FALSE(KeysShown());
    ChangeState(EGamestate::Game);
    EXPECT_TRUE(KeysShown());
    RunSeconds(1.0);
    auto* slide =
        elements->KeyCounterParent()->gameObject()->GetComponentInChildren<engine::Animator>();
    ASSERT_TRUE(slide);
    EXPECT_TRUE(slide->IsInState("Shown"));
    const Box counter = BoundsOf(slide);
    EXPECT_GE(counter.min.x, 0.0f) << "in sight";
    EXPECT_FALSE(counter.Overlaps(BoundsOf(elements->MoneyCountImage())));
    std::vector<engine::ui::Image*> slots;
    for (auto* image :
         elements->KeyCounterParent()->gameObject()->GetComponentsInChildren<engine::ui::Image>())
        if (image->gameObject()->Name() == "KeySlot") slots.push_back(image);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->GetSprite(), slots[1]->GetSprite()) << "two keys owned";
    EXPECT_NE(slots[1]->GetSprite(), slots[2]->GetSprite()) << "the third slot empty";
    ChangeState(EGamestate::Result);
    EXPECT_FALSE(KeysShown());
}

// The restart button is on the HUD while drawing and fighting, never in the shop or the result,
// and a press reloads the level as it was saved.
TEST_F(HudTest, TheRestartButtonRestartsTheLevelWhileDrawingAndInTheFight) {
    // A daily reward claimed on a day still to come offers none today: no panel over the HUD.
    Start(R"({"completedLevelCount":3,"DailyReward":{"lastClaimedDay":"2261-12-31","streak":1}})");
    EXPECT_TRUE(RestartShown());
    ChangeState(EGamestate::Shop);
    EXPECT_FALSE(RestartShown());
    ChangeState(EGamestate::Drawing);
    EXPECT_TRUE(RestartShown());
    ASSERT_TRUE(PressRestart()) << "while drawing";
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);
    EXPECT_TRUE(RestartShown());

    ChangeState(EGamestate::Game);
    RunSeconds(0.5);
    ASSERT_TRUE(RestartShown());
    ASSERT_TRUE(PressRestart()) << "in the fight";
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);
    EXPECT_EQ(Player()->completedLevelCount, 3) << "the same level, neither won nor lost";
    EXPECT_TRUE(RestartShown());

    ChangeState(EGamestate::Game);
    ChangeState(EGamestate::Result);
    EXPECT_FALSE(RestartShown()) << "the result has its own buttons";
    for (const std::string& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
