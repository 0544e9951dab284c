/*
 * Checks the event hub that lives in a scene: raising its events, the once-per-load guard on one
 * of them, and its default numbers. The fixture registers a scene whose builder creates the hub,
 * so each load yields a fresh one with its own subscribers and flags. Tests reach it through
 * Instance(), which must be asked again after a load.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "game/framework/EventManager.h"

using Velkor::EventManager;

namespace {

class Hub : public ::testing::Test {
protected:
    engine::Engine engine;
    void SetUp() override {
        engine.Scenes().Register(0, [](engine::Scene&) {
            engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        });
        engine.LoadSceneNow(0);
    }
};

TEST_F(Hub, AllDetailsConnectedFiresOncePerLoadAndAgainAfterARestart) {
    int calls = 0;
    EventManager::Instance()->OnAllDetailsConnected.Add([&] { ++calls; });
    EventManager::Instance()->AllDetailConnected();
    EventManager::Instance()->AllDetailConnected();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(EventManager::Instance()->allDetailConntected);

    // The load is requested here and carried out by the frame that follows. The counter lives
    // outside the scene, so it goes on from 1.
    engine::SceneManager::LoadScene(0);
    engine.Frame();
    EventManager* fresh = EventManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->allDetailConntected);
    EXPECT_TRUE(fresh->OnAllDetailsConnected.Empty()) << "subscriptions end with the scene";
    fresh->OnAllDetailsConnected.Add([&] { ++calls; });
    fresh->AllDetailConnected();
    EXPECT_EQ(calls, 2);
}

TEST_F(Hub, RaisingWithoutSubscribersIsHarmlessAndHandlersRunInOrder) {
    EventManager& hub = *EventManager::Instance();
    hub.SpawnVFX(nullptr, Velkor::EVFXType::Explosion, false);
    hub.CheckBalls(1, {0, 0, 0});

    std::vector<std::string> calls;
    hub.OnCheckBalls.Add([&](int plane, glm::vec3 pos) {
        calls.push_back("first " + std::to_string(plane) + " " + std::to_string(pos.x));
        // A handler added while the event is being raised has to wait for the next raise, so its
        // text is missing from the expected list.
        hub.OnCheckBalls.Add([&](int, glm::vec3) { calls.push_back("added during raise"); });
    });
    hub.OnCheckBalls.Add([&](int, glm::vec3) { calls.push_back("second"); });
    hub.CheckBalls(2, {1, 0, 0});
    // std::to_string prints a float with six decimals, hence "1.000000".
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2 1.000000", "second"}));
}

TEST_F(Hub, StartsWithTheDefaultTuning) {
    const EventManager& hub = *EventManager::Instance();
    EXPECT_FLOAT_EQ(hub.restartAttackTime, 0.3f);
    EXPECT_EQ(hub.ballDamage, 1);
    EXPECT_EQ(hub.playerBallHP, 40);
    EXPECT_EQ(hub.botBallHP, 30);
    EXPECT_EQ(hub.bulletDamage, 4);
    EXPECT_EQ(hub.chainsawDamage, 4);
    EXPECT_TRUE(hub.normalVerticalSpeed.empty()) << "steering arrays come with the battle";
}

}  // namespace
