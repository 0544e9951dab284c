// The start of a match in the shipped game scene, headless: the bot draws the hull and places the
// details through pointer events, the start button appears, and pressing it starts the fight with
// every machine welded, indexed and given its steering channels.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/physics/FixedJoint.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/BackPropellerItemComponent.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/DetailsAsset.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/MachineFileWriter.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/battle/StartGameSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/machine/PlaneComponent.h"
#include "game/scene/DetailKindsTable.h"
#include "game/scene/GameScene.h"
#include "tests/GameSceneHarness.h"

namespace {

using Velkor::Bootstrap;
using Velkor::EGamestate;
using Velkor::EventManager;
using Velkor::PlaneComponent;

constexpr int kFrameLimit = 3000;

struct Level {
    engine::Engine engine;
    engine::LogCapture log;
    std::shared_ptr<Velkor::AutoplayBot> bot = std::make_shared<Velkor::AutoplayBot>();

    explicit Level(int completedLevelCount) {
        engine::Prefs::SetString("saveKey", RecordAfterLevels(completedLevelCount));
        BootGameScene(engine, GameSceneBoot().Finger().Frames(2));
    }
    void Assemble() {
        engine.Module<engine::InputModule>().SetSource(bot);
        for (int i = 0; i < kFrameLimit && !bot->Finished(); ++i) engine.Frame();
        engine.RunFrames(10);
    }
    // The bot plays the whole level: it builds the machine, presses start and flies.
    void PlayWholeLevel() {
        bot = std::make_shared<Velkor::AutoplayBot>(Velkor::AutoplayBot::WholeLevels());
        engine.Module<engine::InputModule>().SetSource(bot);
    }
    static bool Fighting() { return Bootstrap::GetCurrentGamestate() == EGamestate::Game; }
    static engine::ui::Button& StartButton() {
        return *Velkor::UIManager::GetUIScreen<Velkor::DrawingUIScreen>()->StartGameButton();
    }
    static Velkor::GameData& Game() {
        if (auto game = Bootstrap::CurrentRecord<Velkor::GameData>()) return *game;
        throw std::runtime_error("no game data");
    }
};

size_t JointsOn(const PlaneComponent& plane) {
    size_t joints = 0;
    for (const auto& ball : plane.ballsComponents)
        joints += ball->gameObject()->GetComponents<engine::FixedJoint>().size();
    return joints;
}

}  // namespace

TEST(MatchStart, TheAssembledLevelStartsTheFightWithEveryMachineWeldedAndIndexed) {
    Level level(4);  // level 5: a main enemy and three small ones
    EXPECT_FALSE(Level::StartButton().gameObject()->ActiveSelf());
    level.Assemble();
    ASSERT_TRUE(level.bot->Finished());
    ASSERT_TRUE(Level::StartButton().gameObject()->ActiveInHierarchy());

    Level::StartButton().onClick().Invoke();
    level.engine.RunFrames(2);
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Game);

    const auto& enemies = Level::Game().enemiesPlanes();
    ASSERT_EQ(enemies.size(), 4u);
    EXPECT_GT(JointsOn(*Level::Game().playerPlane), 0u);
    for (size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(enemies[i]);
        EXPECT_EQ(enemies[i]->planeIndex, static_cast<int>(i) + 1);
        EXPECT_GT(JointsOn(*enemies[i]), 0u);
        // The pilot and the propellers hold on to the hull.
        for (const auto& part : enemies[i]->spawningObjectComponents)
            EXPECT_FALSE(part->contactingBallsList.empty()) << part->gameObject()->Name();
        ASSERT_TRUE(enemies[i]->characterComponent);
        // The copy's own pilot and balls, not the template's.
        EXPECT_EQ(enemies[i]->characterComponent->transform().Parent(), &enemies[i]->transform());
        EXPECT_TRUE(enemies[i]->characterComponent->gameObject()->ActiveInHierarchy());
        for (const auto& ball : enemies[i]->ballsComponents)
            EXPECT_EQ(ball->transform().Parent(), &enemies[i]->transform());
        EXPECT_EQ(enemies[i]->characterComponent->planeIndex, static_cast<int>(i) + 1);
        for (const auto& ball : enemies[i]->ballsComponents)
            EXPECT_EQ(ball->planeIndex(), static_cast<int>(i) + 1);
    }
    // One channel pair per machine; the enemies' controller steers them from the first frame,
    // the player's stay at rest until the finger moves.
    const EventManager& hub = *EventManager::Instance();
    ASSERT_EQ(hub.normalVerticalSpeed.size(), 5u);
    ASSERT_EQ(hub.normalHorisontalSpeed.size(), 5u);
    EXPECT_EQ(hub.normalVerticalSpeed[0], 0.0f);
    EXPECT_EQ(hub.normalHorisontalSpeed[0], 0.0f);
    EXPECT_EQ(level.log.Count(engine::LogLevel::Error), 0);
}

// A press with nothing drawn still starts the fight, but welds nothing: the pool's balls stay
// idle and no machine gains a joint.
TEST(MatchStart, APressWithNothingDrawnChangesTheStateWithoutWelding) {
    Level level(0);
    Bootstrap::GetSystem<Velkor::StartGameSystem>()->PrepareForGame();
    level.engine.RunFrames(2);
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Game);
    for (const auto& enemy : Level::Game().enemiesPlanes()) EXPECT_EQ(JointsOn(*enemy), 0u);
    for (const auto& ball : Bootstrap::GetSystem<Velkor::BallsPoolSystem>()->BallsPoolList())
        EXPECT_FALSE(ball->ActiveSelf());
    EXPECT_EQ(level.log.Count(engine::LogLevel::Error), 0);
}

// The button waits for both events, in order: every scene object joined, then every detail
// placed. Placing details before the hull is joined shows nothing.
TEST(MatchStart, TheStartButtonShowsOnlyAfterConnectedThenAdded) {
    Level level(0);
    EventManager& hub = *EventManager::Instance();
    const auto shown = [] { return Level::StartButton().gameObject()->ActiveSelf(); };
    hub.AllDetailsAdded();
    EXPECT_FALSE(shown());
    hub.AllDetailConnected();
    EXPECT_FALSE(shown());
    hub.AllDetailsAdded();
    EXPECT_TRUE(shown());
}

// The drawn machine saved at the start reads back as a machine file: the same balls (in ball
// sizes from the hull's middle), its pilot and its details' points.
TEST(MatchStart, TheDrawnMachineSavedAtTheStartReadsBackAsAMachineFile) {
    Level level(0);
    level.Assemble();
    const PlaneComponent& plane = *Level::Game().playerPlane;
    const Velkor::DetailKinds& kinds = Velkor::DetailKindsTable::Standard();
    const Velkor::EnemyMachineDefinition drawn = Velkor::MachineFileWriter::Describe(
        plane, "Drawn \"one\"",
        Bootstrap::GetSystem<Velkor::BallsPoolSystem>()->Prefab()->transform().LocalScale().x,
        kinds);
    const auto read = Velkor::DetailsAsset::ParseEnemy(
        Velkor::MachineFileWriter::Text(drawn, kinds), "drawn.json", kinds);
    ASSERT_TRUE(read) << read.Error().what();
    EXPECT_EQ(read.Value().name, "Drawn one");
    ASSERT_EQ(read.Value().balls.size(), plane.ballsComponents.size());
    for (size_t i = 0; i < drawn.balls.size(); ++i) {
        EXPECT_NEAR(read.Value().balls[i].x, drawn.balls[i].x, 0.006f);
        EXPECT_NEAR(read.Value().balls[i].y, drawn.balls[i].y, 0.006f);
    }
    ASSERT_TRUE(read.Value().pilot);
    using Places = Velkor::EnemyMachineDefinition;
    EXPECT_EQ(Places::PointsOf(read.Value().mountingPoints, "gun").size(),
              plane.Details<Velkor::GunItemComponent>().size());
    EXPECT_EQ(Places::PointsOf(read.Value().stands, "topPropeller").size(),
              plane.Details<Velkor::TopPropellerItemComponent>().size());
}

namespace {

std::vector<const Velkor::AddingMenuItemComponent*> DetailsOf(const PlaneComponent& plane) {
    std::vector<const Velkor::AddingMenuItemComponent*> details;
    plane.ForEachDetail([&details](const Velkor::DetailComponent* detail) {
        if (auto* item = dynamic_cast<const Velkor::AddingMenuItemComponent*>(detail))
            details.push_back(item);
    });
    return details;
}

// Where a detail sits on its hull: the standing ball nearest to its anchor and how far, in ball
// sizes.
struct Seat {
    const Velkor::BallComponent* ball = nullptr;
    float distance = 0.0f;
};

Seat SeatOf(const Velkor::AddingMenuItemComponent& detail, const PlaneComponent& plane) {
    Seat seat;
    const glm::vec3 at = detail.Anchor()->Position();
    for (const auto& ball : plane.ballsComponents) {
        if (!ball || !ball->gameObject()->ActiveInHierarchy()) continue;
        const float d =
            glm::distance(at, ball->transform().Position()) / ball->transform().LossyScale().x;
        if (!seat.ball || d < seat.distance) seat = {ball.get(), d};
    }
    return seat;
}

class DetailsOnHull : public testing::TestWithParam<int> {};

}  // namespace

// The bot builds the level, presses start and flies; seconds into the fight every detail of every
// machine that is still part of it sits on one of its balls.
TEST_P(DetailsOnHull, EveryDetailStaysOnItsBallThroughTheFight) {
    Level level(GetParam());
    level.PlayWholeLevel();
    const auto placedAll = [&level] {
        return level.bot->CurrentStep() >= Velkor::AutoplayBot::Step::PressStart;
    };
    for (int i = 0; i < kFrameLimit && !placedAll(); ++i) level.engine.Frame();
    ASSERT_TRUE(placedAll());
    std::vector<const PlaneComponent*> machines{Level::Game().playerPlane.get()};
    for (const auto& enemy : Level::Game().enemiesPlanes()) machines.push_back(enemy.get());
    struct Placed {
        const PlaneComponent* plane;
        const Velkor::AddingMenuItemComponent* detail;
        Seat seat;
    };
    std::vector<Placed> placed;
    for (const PlaneComponent* plane : machines) {
        ASSERT_TRUE(plane);
        for (const auto* detail : DetailsOf(*plane))
            placed.push_back({plane, detail, SeatOf(*detail, *plane)});
    }
    ASSERT_GT(placed.size(), 3u);

    for (int i = 0; i < kFrameLimit && !Level::Fighting(); ++i) level.engine.Frame();
    ASSERT_TRUE(Level::Fighting());
    const float start = engine::Time::Seconds();
    while (Level::Fighting() && engine::Time::Seconds() - start < 3.0f) level.engine.Frame();
    int riding = 0;
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.plane->gameObject()->Name() + " " + p.detail->gameObject()->Name());
        ASSERT_TRUE(p.seat.ball);
        // A detail whose ball was shot away has left the machine and falls with it.
        if (!p.seat.ball->gameObject()->ActiveInHierarchy() ||
            !p.detail->transform().IsChildOf(&p.plane->transform()))
            continue;
        ++riding;
        const float now =
            glm::distance(p.detail->Anchor()->Position(), p.seat.ball->transform().Position()) /
            p.seat.ball->transform().LossyScale().x;
        EXPECT_NEAR(now, p.seat.distance, 0.25f);
    }
    EXPECT_GT(riding, 3);
    EXPECT_EQ(level.log.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, DetailsOnHull, testing::Values(0, 1));

namespace {

// Every pilot in the fight, the player's first.
std::vector<const Velkor::CharacterComponent*> Pilots() {
    std::vector<const Velkor::CharacterComponent*> pilots{
        Level::Game().playerPlane->characterComponent.get()};
    for (const auto& enemy : Level::Game().enemiesPlanes())
        if (enemy) pilots.push_back(enemy->characterComponent.get());
    return pilots;
}

class CalmStart : public testing::TestWithParam<int> {};

}  // namespace

// The levels with the most details: the machines set off from where they were built. Their own
// details once spun them round in the first physics step, flinging the player's pilot off its
// hull and losing the match before the player could touch anything.
TEST_P(CalmStart, NoPilotJumpsInTheFightsFirstHalfSecond) {
    Level level(GetParam());
    level.PlayWholeLevel();
    for (int i = 0; i < kFrameLimit && !Level::Fighting(); ++i) level.engine.Frame();
    ASSERT_TRUE(Level::Fighting());
    const std::vector<const Velkor::CharacterComponent*> pilots = Pilots();
    std::vector<glm::vec3> last;
    for (const auto* pilot : pilots) last.push_back(pilot->transform().Position());
    std::vector<float> longest(pilots.size(), 0.0f);
    const float start = engine::Time::Seconds();
    while (Level::Fighting() && engine::Time::Seconds() - start < 0.5f) {
        level.engine.Frame();
        for (size_t i = 0; i < pilots.size(); ++i) {
            const glm::vec3 now = pilots[i]->transform().Position();
            longest[i] = std::max(longest[i], glm::distance(now, last[i]));
            last[i] = now;
        }
    }
    EXPECT_TRUE(Level::Fighting()) << "the match was decided in its first half second";
    // Flying at full speed a pilot moves well under a tenth of a unit a frame.
    for (size_t i = 0; i < pilots.size(); ++i) EXPECT_LT(longest[i], 0.5f) << "pilot " << i;
    EXPECT_EQ(level.log.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(ManyDetails, CalmStart, testing::Values(9, 11));
