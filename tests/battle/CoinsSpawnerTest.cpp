// The flying-coin bursts: coins are pooled across bursts, a burst outside any canvas stays where
// it was made (with a log line), and the deviations are kept within 0..1.

#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/core/Api.h"
#include "engine/ui/Canvas.h"
#include "game/rewards/CoinsSpawner.h"

namespace {

using Velkor::CoinsSpawner;

// The coin pool is static and outlives a single test, so it is emptied on both sides: before, so
// that FreeCount starts from 0, and after, while the engine member still exists.
class CoinsSpawnerTest : public ::testing::Test {
protected:
    CoinsSpawnerTest() {
        e.Module<engine::TweenManager>();
        CoinsSpawner::ClearQueue();
        coin = engine::Resources::CreateTemplate("Test/Coin");
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        from = &engine::GameObject::Create("From", &canvas->transform())->transform();
    }
    ~CoinsSpawnerTest() override { CoinsSpawner::ClearQueue(); }

    /// Coins under every burst of the canvas, shown or waiting.
    int CoinObjects() const {
        // Only grandchildren of the canvas are counted, since each burst has its own parent there.
        // The "From" object is a child too, but it has no children and adds nothing.
        int n = 0;
        const engine::Transform& bursts = canvas->transform();
        for (int i = 0; i < bursts.ChildCount(); ++i) n += bursts.GetChild(i)->ChildCount();
        return n;
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the division
    // falls just under a whole number.
    void RunSeconds(double s) { e.RunFrames(static_cast<int>(s / 0.02 + 0.5)); }

    engine::Engine e{[] {
        engine::EngineConfig c;
        c.frameDelta = 0.02;
        return c;
    }()};
    engine::GameObject* coin = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::Transform* from = nullptr;
};

// A burst is 20 coins. The second starts while the first is still out, so it has to make its own
// and 40 exist. Once all 40 are back, the third takes 20 of them and leaves 20 free.
TEST_F(CoinsSpawnerTest, OverlappingBurstsMakeTheirOwnCoinsAndALaterOneReusesThem) {
    CoinsSpawner::EezySpawnCoins(coin, from, glm::vec3(100, 100, 0));
    RunSeconds(0.5);
    CoinsSpawner::EezySpawnCoins(coin, from, glm::vec3(100, 100, 0));
    e.RunFrames(1);
    EXPECT_EQ(CoinObjects(), 40);
    RunSeconds(4.0);
    EXPECT_EQ(CoinsSpawner::FreeCount(), 40u);
    CoinsSpawner::EezySpawnCoins(coin, from, glm::vec3(100, 100, 0));
    e.RunFrames(1);
    EXPECT_EQ(CoinObjects(), 40) << "the third burst made coins instead of reusing them";
    EXPECT_EQ(CoinsSpawner::FreeCount(), 20u);
}

TEST_F(CoinsSpawnerTest, ABurstGoesOverTheCanvasOrStaysUnderItsParentWithoutOne) {
    CoinsSpawner onCanvas(coin, from, 0.3f, 0.6f, 0.4f);
    onCanvas.SpawnCoins(3, glm::vec3(5, 6, 0));
    EXPECT_EQ(onCanvas.DynamicParent()->Parent(), &canvas->transform());
    EXPECT_EQ(canvas->transform().GetChild(canvas->transform().ChildCount() - 1),
              onCanvas.DynamicParent())
        << "not drawn last";
    EXPECT_EQ(onCanvas.Coins().size(), 3u);
    EXPECT_FLOAT_EQ(onCanvas.Coins()[0]->LocalScale().x, 0.4f);

    // The capture starts after the burst on the canvas, so the single line expected below belongs
    // to the burst without one.
    engine::LogCapture log;
    engine::Transform* loose = &engine::GameObject::Create("Loose")->transform();
    CoinsSpawner offCanvas(coin, loose, 0.3f, 0.6f, 0.4f);
    offCanvas.SpawnCoins(2, glm::vec3(0.0f));
    EXPECT_EQ(offCanvas.DynamicParent()->Parent(), loose);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              std::vector<std::string>{
                  "couldnt find canvas in parents, probably you are doing something wrong"});
}

TEST_F(CoinsSpawnerTest, DeviationsAreKeptWithinZeroAndOne) {
    // The values lie outside the range on both sides, two above 1 and one below 0, so both ends of
    // the clamp are used.
    CoinsSpawner clamped(coin, from, 1.5f, -0.2f, 1.5f);
    clamped.SpawnCoins(1, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(clamped.Coins()[0]->LocalScale().x, 1.0f) << "scale deviation below 0";
    // A speed deviation of 1 at most: a move never takes negative time, so it ends.
    clamped.MoveCoinsToPos(1.0f, glm::vec3(50, 0, 0));
    // The run is a little over twice the 1.0 passed to the move, so even one stretched by the full
    // deviation has arrived.
    RunSeconds(2.1);
    EXPECT_NEAR(clamped.Coins()[0]->Position().x, 50.0f, 1e-3f);
}

}  // namespace
