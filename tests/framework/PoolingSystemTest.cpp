/*
 * Exercises the static pools through their whole cycle: a template is registered, copies are
 * taken, and they come back by hand, by timer or through Clear. The pools are looked up by
 * template name, and the tests watch the idle and busy counts as copies move between the two
 * sides. Time is advanced by running frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include "FrameworkKit.h"
#include "game/framework/pooling/Pool.h"
#include "game/framework/pooling/PoolingSystem.h"

namespace {

using Velkor::Pooling::PoolingSystem;

// Gives templates a component of a known type, so a test can look it up on the copies.
class Marker : public engine::Component {
public:
    int value = 7;
};

// The pools are static: every test starts and ends with the scene-bound ones forgotten, and
// names its surviving pools uniquely.
class PoolingTest : public testing::Test {
protected:
    // Pools live in static storage, so without this a scene-bound pool of an earlier test could
    // still hold objects of that test's engine.
    void SetUp() override { PoolingSystem::Clear(); }
    void TearDown() override { PoolingSystem::Clear(); }

    engine::GameObject* Template(const std::string& name) {
        engine::GameObject* t = engine::Resources::CreateTemplate("Templates/" + name);
        t->AddComponent<Marker>();
        return t;
    }

    // The engine outlives both Clear calls, as the fixture is constructed before SetUp and
    // destroyed after TearDown.
    engine::Engine e;
};

TEST_F(PoolingTest, PoolsStartWithTheirCapacityAndGrowByOneWhenEmpty) {
    engine::GameObject* bullet = Template("Bullet");
    // After the template come the capacity, whether the pool survives Clear, and the time until a
    // copy is handed back. The Pool constructor used further down takes the bool and the float in
    // the opposite order.
    PoolingSystem::InitPool(bullet, 2, false, 0.0f);
    EXPECT_EQ(PoolingSystem::IdleCount("Bullet"), 2u);
    engine::GameObject* holder = engine::GameObject::Find("[POOL] Bullet group");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform().ChildCount(), 2);

    engine::GameObject* a = PoolingSystem::GetObject(*bullet);
    engine::GameObject* b = PoolingSystem::GetObject(*bullet);
    engine::GameObject* c = PoolingSystem::GetObject(*bullet);  // the pool was empty
    EXPECT_TRUE(a->ActiveSelf() && c->ActiveSelf());
    EXPECT_EQ(a->transform().Parent(), nullptr);
    EXPECT_NE(a, c);
    EXPECT_EQ(PoolingSystem::BusyCount("Bullet"), 3u);

    PoolingSystem::Pool(a);
    // Recalls b and c, the copies still out. With a back already, three are idle although the pool
    // started with two.
    PoolingSystem::PoolEverything(*bullet);
    EXPECT_EQ(PoolingSystem::IdleCount("Bullet"), 3u) << "one more copy than at the start";
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->transform().Parent(), &holder->transform());
    // Idle copies leave in the order they came back: a was returned before b and c.
    EXPECT_EQ(PoolingSystem::GetObject(*bullet), a) << "the first copy handed back comes first";
}

TEST_F(PoolingTest, BaseCapacityServesDefinitionsWithoutTheirOwn) {
    auto definition = std::make_shared<Velkor::Pooling::Pool>(Template("Coin"), 0, 0.0f, false);
    // The definition has capacity 0, so the base capacity of 3 is used.
    PoolingSystem::Init({definition}, 3);
    EXPECT_EQ(PoolingSystem::IdleCount("Coin"), 3u);
    PoolingSystem::Init({definition}, 0);  // already registered: skipped
    EXPECT_EQ(PoolingSystem::IdleCount("Coin"), 3u);
}

TEST_F(PoolingTest, APoolTimeHandsTheCopyBackByItselfInRealTime) {
    engine::GameObject* vfx = Template("Spark");
    PoolingSystem::InitPool(vfx, 1, false, 2.0f);
    engine::Time::SetTimeScale(0.5f);
    engine::GameObject* copy = PoolingSystem::GetObject(*vfx);
    // 119 frames are just under the 2 seconds, and the next one completes them. Were the timer
    // scaled by 0.5, the copy would stay out for 240 frames.
    e.RunFrames(119);
    EXPECT_TRUE(copy->ActiveSelf());
    e.RunFrames(1);  // 2 s
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(PoolingSystem::IdleCount("Spark"), 1u);
}

TEST_F(PoolingTest, ADelayedHandBackOfACopyRecalledMeanwhileIsDropped) {
    engine::GameObject* vfx = Template("Smoke");
    PoolingSystem::InitPool(vfx, 1, false, 1.0f);
    PoolingSystem::GetObject(*vfx);
    PoolingSystem::Clear();  // a restart forgets the scene's pools
    // One frame past the 1 second timer, so the hand-back has come due and found its pool gone.
    e.RunFrames(61);         // must neither throw nor touch the forgotten pool
    EXPECT_EQ(PoolingSystem::IdleCount("Smoke"), 0u);
}

// Regression: a copy handed back early by hand and taken again was handed back by the first
// taking's timer, so its second use ended after about 1.1 s instead of 2 s.
TEST_F(PoolingTest, ATimerHandsBackOnlyTheTakingItWasStartedFor) {
    engine::GameObject* vfx = Template("Flash");
    PoolingSystem::InitPool(vfx, 1, false, 2.0f);
    engine::GameObject* copy = PoolingSystem::GetObject(*vfx);
    e.RunFrames(54);  // 0.9 s
    PoolingSystem::Pool(copy);
    ASSERT_EQ(PoolingSystem::GetObject(*vfx), copy) << "the one copy is taken again";
    // The first timer runs out at frame 120 and the second taking began at frame 54, so its own 2
    // seconds end at frame 174. This stops at frame 173, where only the first has expired.
    e.RunFrames(119);  // 2.9 s: the first timer has run out
    EXPECT_TRUE(copy->ActiveSelf()) << "the second taking is not over";
    e.RunFrames(1);  // 2 s of the second taking
    EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(PoolingTest, UnknownTemplatesAndCopiesThatAreNotOutAreMissingKeys) {
    engine::GameObject* ball = Template("Ball");
    EXPECT_THROW(PoolingSystem::GetObject(*ball), Velkor::ConfigurationError);
    PoolingSystem::InitPool(ball, 1, false, 0.0f);
    engine::GameObject* copy = PoolingSystem::GetObject(*ball);
    PoolingSystem::Pool(copy);
    // The copy is already idle, so it is no longer among those that are out; handing it back twice
    // would otherwise list it twice.
    EXPECT_THROW(PoolingSystem::Pool(copy), Velkor::ConfigurationError);
}

TEST_F(PoolingTest, ClearForgetsSceneBoundPoolsAndRecallsSurvivingOnes) {
    engine::GameObject* scenePrefab = Template("Fragment");
    engine::GameObject* keptPrefab = Template("KeptCoin");
    PoolingSystem::InitPool(scenePrefab, 1, false, 0.0f);
    PoolingSystem::InitPool(keptPrefab, 1, true, 0.0f);
    // Both pools have a copy out when Clear runs. The scene-bound pool is dropped with its entry,
    // while the surviving one takes its copy back and keeps its entry.
    PoolingSystem::GetObject(*scenePrefab);
    engine::GameObject* kept = PoolingSystem::GetObject(*keptPrefab);

    PoolingSystem::Clear();
    EXPECT_FALSE(PoolingSystem::dataDictionary.count("Fragment"));
    EXPECT_TRUE(PoolingSystem::dataDictionary.count("KeptCoin"));
    EXPECT_FALSE(kept->ActiveSelf());
    EXPECT_EQ(PoolingSystem::BusyCount("KeptCoin"), 0u);

    // An empty scene is enough here: loading it replaces the old scene's objects, and the kept
    // copy has to come through that.
    e.Scenes().Register(0, [](engine::Scene&) {});
    e.LoadSceneNow(0);
    EXPECT_EQ(PoolingSystem::GetObject(*keptPrefab), kept) << "the survivor outlived the load";
}

TEST_F(PoolingTest, CopiesKeepTheComponentsTheDefinitionNames) {
    auto definition = std::make_shared<Velkor::Pooling::Pool>(Template("Gem"), 1, 0.0f, false);
    definition->GetComponents();
    ASSERT_EQ(definition->Components().size(), 1u);
    PoolingSystem::InitPool(definition);
    engine::GameObject* copy = PoolingSystem::GetObject(*definition->Prefab());
    // The lookup must give the component on this copy, not the one on the template.
    EXPECT_EQ(PoolingSystem::GetPooledComponent<Marker>(*copy), copy->GetComponent<Marker>());
}

TEST_F(PoolingTest, ThePoolInstallerLoadsTheDefinitionsOfItsResourceFolder) {
    engine::Resources::RegisterAsset("Pooling/Shell", std::make_shared<Velkor::Pooling::Pool>(
                                                          Template("Shell"), 2, 0.0f, false));
    kit::LoadScene(e, [] {
        auto* installer =
            engine::GameObject::Create("Pools")->AddComponent<Velkor::PoolInstaller>();
        installer->usePooling = true;
    });
    // The installer does its work in the scene's first frame, so no pool is expected before it.
    e.Frame();
    EXPECT_EQ(PoolingSystem::IdleCount("Shell"), 2u);
}

}  // namespace
