// The coins of the real game scene on screen: a small enemy's pilot pays only while the fight
// runs, the balance on the HUD follows the grant as it counts up (a fall at once) and stays in
// for the result, and a burst of flying coins never stands between a finger and a button.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "engine/signals/SignalRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/framework/ResultUIScreen.h"
#include "game/framework/UIElementSystem.h"
#include "game/machine/CharacterComponent.h"
#include "game/rewards/CoinsSpawner.h"
#include "game/rewards/MoneyCounterSystem.h"
#include "game/scene/GameScene.h"
#include "tests/GameSceneHarness.h"
#include "tests/rewards/SceneRecords.h"

namespace {

using Velkor::Bootstrap;
using Velkor::EGamestate;

class CoinsOnScreen : public ::testing::Test {
protected:
    CoinsOnScreen() : e(SceneConfig()) {
        BootGameScene(e, GameSceneBoot().Finger(finger));
        balance = engine::FindObjectOfType<Velkor::MoneyCounterSystem>();
        elements = engine::FindObjectOfType<Velkor::UIElementSystem>();
        player = Record<Velkor::PlayerData>();
    }
    ~CoinsOnScreen() override {
        Velkor::CoinsSpawner::ClearQueue();
        engine::SignalRegistry::Shared().RemoveAllListeners();
    }

    void RunSeconds(double seconds) { e.RunFrames(static_cast<int>(seconds / 0.02 + 0.5)); }
    void ChangeState(EGamestate state) {
        Bootstrap::ChangeGameState(state);
        e.RunFrames(1);
    }
    /// A small enemy's pilot, hit by the player.
    void HitSmallEnemysPilot() {
        if (!smallPilot) {
            smallPilot = engine::GameObject::Create("SmallPilot")
                             ->AddComponent<Velkor::CharacterComponent>();
            smallPilot->planeIndex = 2;
        }
        smallPilot->ActivateContact(0);
    }
    std::string Shown() const { return elements->MoneyCountText()->GetText(); }
    int PilotLines() const {
        int n = 0;
        for (const std::string& line : log.Texts(engine::LogLevel::Info))
            n += line == "Coins shown: pilot 10" ? 1 : 0;
        return n;
    }

    engine::Engine e;
    std::shared_ptr<engine::ScriptedInputSource> finger =
        std::make_shared<engine::ScriptedInputSource>();
    engine::LogCapture log;
    Velkor::MoneyCounterSystem* balance = nullptr;
    Velkor::UIElementSystem* elements = nullptr;
    std::shared_ptr<Velkor::PlayerData> player;
    Velkor::CharacterComponent* smallPilot = nullptr;
};

TEST_F(CoinsOnScreen, APilotPaysOnlyInTheFightAndTheBalanceFollowsTheGrant) {
    ASSERT_TRUE(balance && balance->animator && elements && elements->MoneyCountText());
    ChangeState(EGamestate::Game);
    RunSeconds(0.2);
    HitSmallEnemysPilot();
    EXPECT_EQ(PilotLines(), 1);
    RunSeconds(0.5);
    EXPECT_TRUE(balance->animator->IsInState("Shown")) << "a payment slides the counter in";
    EXPECT_GT(player->Currencies.money(), 0) << "the grant counts up from the hit on";
    EXPECT_EQ(Shown(), std::to_string(player->Currencies.money()));
    RunSeconds(2.0);
    EXPECT_EQ(player->Currencies.money(), 10);
    EXPECT_EQ(Shown(), "10");

    // Regression: the hits of a fall after the outcome used to pay until the state was left.
    // (A machine with no hull falls to the ground and loses soon enough.)
    for (int i = 0; i < 500 && Bootstrap::GetCurrentGamestate() != EGamestate::Result; ++i)
        e.RunFrames(1);
    ASSERT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Result);
    HitSmallEnemysPilot();
    RunSeconds(3.0);
    EXPECT_EQ(player->Currencies.money(), 10);
    EXPECT_EQ(PilotLines(), 1);
    EXPECT_TRUE(balance->animator->IsInState("Shown")) << "the result pays into the counter";

    // A purchase shows at once.
    player->Currencies.SetMoney(4);
    EXPECT_EQ(Shown(), "4");
    for (const std::string& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

TEST_F(CoinsOnScreen, APressThroughABurstOfCoinsReachesTheButtonBeneath) {
    ChangeState(EGamestate::Game);
    Record<Velkor::GameData>()->win = false;
    ChangeState(EGamestate::Result);
    RunSeconds(3.2);
    auto* screen = engine::FindObjectOfType<Velkor::ResultUIScreen>();
    ASSERT_TRUE(screen && screen->RetryBtn && screen->RetryBtn->gameObject()->ActiveInHierarchy());
    int retries = 0;
    screen->RetryBtn->onClick().AddListener([&retries] { ++retries; });

    // Every coin of the burst right over the button's centre, on top of everything.
    glm::vec2 min, max;
    screen->RetryBtn->GetComponent<engine::ui::RectTransform>()->WorldBounds(min, max);
    const glm::vec2 centre = (min + max) * 0.5f;
    Velkor::CoinsSpawner burst(Record<Velkor::GameData>()->CoinPrefab(),
                               &screen->RetryBtn->transform(), 0.0f, 0.0f, 0.0f);
    burst.SpawnCoins(20, glm::vec3(centre, screen->RetryBtn->transform().Position().z));
    const std::uint64_t now = e.GetClock().FrameCount();
    finger->Press(now + 1, centre).Release(now + 3, centre);
    e.RunFrames(4);
    EXPECT_EQ(retries, 1) << "the coins caught the press";
}

}  // namespace
