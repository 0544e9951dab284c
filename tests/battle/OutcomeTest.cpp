// The match outcome from pilot hits, the ground, and gravity near the opponent or the ground;
// the stalemate's countdown and the boss's health bar.

#include <functional>
#include <limits>

#include "engine/core/Api.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/assembly/EnemyMachineBuilder.h"
#include "game/battle/BossHealthSystem.h"
#include "game/battle/CheckCharacterContactSystem.h"
#include "game/battle/CheckDistanceSystem.h"
#include "game/battle/GroundComponent.h"
#include "game/battle/ShowResultSystem.h"
#include "game/battle/StalemateSystem.h"
#include "tests/battle/BattleFixture.h"

using Velkor::CheckCharacterContactSystem;
using Velkor::CheckDistanceSystem;
using Velkor::EGamestate;
using Velkor::PlaneComponent;

namespace {

class OutcomeTest : public BattleTest {
protected:
    OutcomeTest() {
        hub->OnPreparingToResult.Add([this] { ++endings; });
        hub->OnEndVerticalFly.Add([this](int index) { endedVertical.push_back(index); });
    }

    CheckCharacterContactSystem* Outcome() {
        auto* outcome = AddSystem<CheckCharacterContactSystem>("Outcome");
        outcome->OnInit();
        return outcome;
    }

    static bool Ragdolled(const PlaneComponent& plane) {
        return plane.characterComponent->RagdollRBs().front()->IsKinematic();
    }

    int endings = 0;
    std::vector<int> endedVertical;
};

}  // namespace

// The first decisive hit ends the match at once; a second hit in the same step, or any later
// one, changes nothing. Small enemies' pilots decide nothing.
TEST_F(OutcomeTest, TheFirstHitOnAMainPilotDecides) {
    struct Case {
        std::vector<int> hits;  // pilots hit, in the order reported
        bool ends;
        bool win;
    } cases[] = {{{1}, true, true},     {{0}, true, false},     {{1, 0}, true, true},
                 {{0, 1}, true, false}, {{2, 3}, false, false}, {{2, 0, 1}, true, false}};
    for (const Case& c : cases) {
        Enter(EGamestate::Game);
        states.clear();
        endings = 0;
        level = std::make_shared<Velkor::GameData>();
        PlaneComponent& player = Machine(0, {0, 0, 0});
        PlaneComponent& enemy = Machine(1, {10, 0, 0});
        Outcome();
        for (const int hit : c.hits) hub->ActivateCollisionWithCharacter(hit);
        EXPECT_EQ(states,
                  c.ends ? std::vector<EGamestate>{EGamestate::Result} : std::vector<EGamestate>{});
        EXPECT_EQ(endings, c.ends ? 1 : 0);
        EXPECT_EQ(level->win, c.win);
        // The loser's pilot goes limp.
        EXPECT_EQ(Ragdolled(enemy), c.ends && c.win);
        EXPECT_EQ(Ragdolled(player), c.ends && !c.win);
        hub->OnActivateCollisionWithCharacter.Clear();
    }
}

// Touching the ground is a hit: the main enemy's pilot landing wins the match, the player's
// loses it.
TEST_F(OutcomeTest, APilotOnTheGroundDecides) {
    for (const int falling : {1, 0}) {
        Enter(EGamestate::Game);
        level = std::make_shared<Velkor::GameData>();
        auto* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(kGroundLayer);
        ground->AddComponent<Velkor::GroundComponent>();
        ground->transform().SetPosition({0, -100.0f * float(falling), 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 1});
        const glm::vec3 above = ground->transform().Position() + glm::vec3(0, 3, 0);
        PlaneComponent& player = Machine(0, falling == 0 ? above : glm::vec3(0, 50, 0));
        PlaneComponent& enemy = Machine(1, falling == 1 ? above : glm::vec3(10, 50, 0));
        PlaneComponent& lands = falling == 0 ? player : enemy;
        auto* body = lands.characterComponent->GetComponent<engine::Rigidbody>();
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        Outcome();
        engine.RunFrames(60);
        EXPECT_EQ(Velkor::Bootstrap::GetCurrentGamestate(), EGamestate::Result) << falling;
        EXPECT_EQ(level->win, falling == 1);
        hub->OnActivateCollisionWithCharacter.Clear();
    }
}

// Pilots closer than 4 units pull both machines down; a player's pilot under 4 units above the
// ground gets gravity and may not steer downwards.
TEST_F(OutcomeTest, GravityReturnsNearTheOpponentOrTheGround) {
    struct Case {
        float apart;   // pilot to pilot
        float height;  // player's pilot above the ground point
        bool nearEachOther;
        bool nearGround;
    } cases[] = {{3.9f, 20, true, false},
                 {4.0f, 20, false, false},
                 {20, 3, false, true},
                 {20, 4.0f, false, false}};
    for (const Case& c : cases) {
        level = std::make_shared<Velkor::GameData>();
        endedVertical.clear();
        auto* groundPoint = engine::GameObject::Create("GroundPoint");
        groundPoint->transform().SetPosition({0, -5, 0});
        PlaneComponent& player = Machine(0, {0, c.height - 5, 0});
        PlaneComponent& enemy = Machine(1, {c.apart, c.height - 5, 0});
        std::vector<Velkor::BallComponent*> balls{Ball(player, {0, c.height - 4, 0}),
                                                  Ball(enemy, {c.apart, c.height - 4, 0})};
        auto* distances = AddSystem<CheckDistanceSystem>("Distances");
        distances->groundPoint = &groundPoint->transform();
        distances->OnInit();
        distances->OnUpdate();
        EXPECT_EQ(balls[0]->Rb()->UseGravity(), c.nearEachOther || c.nearGround) << c.apart;
        EXPECT_EQ(balls[1]->Rb()->UseGravity(), c.nearEachOther) << c.apart;
        std::vector<int> ended;
        if (c.nearEachOther) ended = {0, 1};
        if (c.nearGround) ended.push_back(0);
        EXPECT_EQ(endedVertical, ended) << c.apart;
        EXPECT_EQ(distances->IsPlayerNearGround(), c.nearGround);
        EXPECT_EQ(hub->blockVerticalSpeed, c.nearGround);
        // The enemy's pilot flies as high as the player's here.
        EXPECT_EQ(distances->IsEnemieNearGround(), std::vector<bool>{c.nearGround});
    }
}

// Without a pilot of the other side nobody is near anybody.
TEST_F(OutcomeTest, NoEnemyMeansNoOpponentNearby) {
    Machine(0, {0, 50, 0});
    auto* distances = AddSystem<CheckDistanceSystem>("Distances");
    distances->OnInit();
    distances->OnUpdate();
    EXPECT_EQ(distances->minDistanceBetweenPlayerAndEnemie, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(endedVertical.empty());
}

// An enemy's pilot belongs to its machine from the moment it is built: its own balls touch it
// while the level is drawn, and used to count as hits (the pilot turned red before the fight).
TEST_F(OutcomeTest, AnEnemysOwnBallsNeverHitItsPilot) {
    engine::GameObject* stand = engine::Resources::CreateTemplate("Test/PilotStand");
    stand->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    stand->AddComponent<Velkor::SpawningObjectComponent>();
    stand->AddComponent<engine::CapsuleCollider>()->SetIsTrigger(true);
    auto* pilot = stand->AddComponent<Velkor::CharacterComponent>();
    auto* hitBox = stand->AddComponent<Velkor::HitBoxComponent>();
    hitBox->characterComponent = pilot;
    hitBox->ballLayer = 1 << kBallLayer;
    Velkor::EnemyMachineDefinition enemy;
    enemy.name = "Enemy";
    enemy.balls = {{0, -1}, {0, -2}};
    enemy.pilot = glm::vec2(0, 0);
    std::vector<int> hits;
    hub->OnActivateCollisionWithCharacter.Add([&](int index) { hits.push_back(index); });
    PlaneComponent* plane =
        Velkor::EnemyMachineBuilder::Build(enemy, {BallTemplate(), stand, nullptr, {}}, 2, nullptr);
    ASSERT_TRUE(plane->characterComponent);
    EXPECT_EQ(plane->characterComponent->planeIndex, 2);
    engine.RunFrames(5);
    EXPECT_TRUE(hits.empty());
}

// A fight where nobody has lost a ball for the stalemate time is called for the side that kept
// the larger share of its balls (a tie for the player); any lost ball starts the wait again.
TEST_F(OutcomeTest, AQuietFightIsCalledForTheSideWithMoreBallsLeft) {
    struct Case {
        int playerLost, enemyLost;
        bool win;
    } cases[] = {{1, 2, true}, {2, 1, false}, {1, 1, true}, {0, 0, true}};
    for (const Case& c : cases) {
        Enter(EGamestate::Game);
        endings = 0;
        level = std::make_shared<Velkor::GameData>();
        PlaneComponent& player = Machine(0, {0, 0, 0});
        PlaneComponent& enemy = Machine(1, {10, 0, 0});
        std::vector<Velkor::BallComponent*> playerBalls, enemyBalls;
        for (int b = 0; b < 4; ++b) {
            playerBalls.push_back(Ball(player, {0, -1.0f - float(b), 0}));
            enemyBalls.push_back(Ball(enemy, {10, -1.0f - float(b), 0}));
        }
        Outcome();
        auto* stalemate = AddSystem<Velkor::StalemateSystem>("Stalemate");
        stalemate->stalemateSeconds = 2.0f;
        Drive(*stalemate);
        engine.RunFrames(60);  // one second of fighting
        for (int b = 0; b < c.playerLost; ++b)
            engine::Destroy(playerBalls[size_t(b)]->gameObject());
        for (int b = 0; b < c.enemyLost; ++b) engine::Destroy(enemyBalls[size_t(b)]->gameObject());
        engine.RunFrames(90);  // a lost ball a second in waits two seconds more from there
        EXPECT_EQ(endings, c.playerLost + c.enemyLost > 0 ? 0 : 1);
        engine.RunFrames(60);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(level->win, c.win) << c.playerLost << " " << c.enemyLost;
        hub->OnActivateCollisionWithCharacter.Clear();
    }
}

// What ended the match is recorded where it is decided, from the hit on the losing pilot, and the
// defeat panel says it in the player's words; the winner's own hits never count.
TEST_F(OutcomeTest, TheOutcomeRecordsWhatEndedTheMatch) {
    using Velkor::EHitCause;
    struct Case {
        const char* name;
        std::function<void(PlaneComponent& player, CheckCharacterContactSystem& outcome)> end;
        EHitCause cause;
        const char* words;
    } cases[] = {
        {"a bullet",
         [](PlaneComponent& p, auto&) {
             p.characterComponent->GetComponent<Velkor::HitBoxComponent>()->ActivateContact(
                 1, EHitCause::Bullet);
         },
         EHitCause::Bullet, "Hit by a bullet"},
        {"a chainsaw",
         [](PlaneComponent& p, auto&) {
             p.characterComponent->GetComponent<Velkor::HitBoxComponent>()->ActivateContact(
                 1, EHitCause::Chainsaw);
         },
         EHitCause::Chainsaw, "Cut by a chainsaw"},
        {"a ball", [](PlaneComponent& p, auto&) { p.characterComponent->ActivateContact(1); },
         EHitCause::Ram, "Rammed by the enemy"},
        {"the ground",
         [](PlaneComponent& p, auto&) { p.characterComponent->ActivateContactWithGround(); },
         EHitCause::Ground, "Your machine fell"},
        {"a flung pilot", [](PlaneComponent&, auto& o) { o.LoseGame(EHitCause::Flung); },
         EHitCause::Flung, "Your pilot was thrown off"},
        {"no cause given", [](PlaneComponent&, auto& o) { o.LoseGame(); }, EHitCause::None,
         "Your pilot was hit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(EGamestate::Game);
        level = std::make_shared<Velkor::GameData>();
        PlaneComponent& player = Machine(0, {0, 0, 0});
        Machine(1, {10, 0, 0});
        CheckCharacterContactSystem* outcome = Outcome();
        player.characterComponent->ActivateContact(0, EHitCause::Bullet);  // its own shot
        c.end(player, *outcome);
        EXPECT_FALSE(level->win);
        EXPECT_EQ(level->hitCause, c.cause);
        EXPECT_EQ(Velkor::ShowResultSystem::DefeatCause(level->hitCause), c.words);
        hub->OnActivateCollisionWithCharacter.Clear();
    }
}

// For the last seconds before the stalemate rule calls the fight, a banner counts them down; a
// lost ball puts the banner away with the wait. The call is recorded as the ending.
TEST_F(OutcomeTest, TheStalemateCountsDownOnScreenThenRules) {
    level = std::make_shared<Velkor::GameData>();
    PlaneComponent& player = Machine(0, {0, 0, 0});
    PlaneComponent& enemy = Machine(1, {10, 0, 0});
    Velkor::BallComponent* enemyBall = Ball(enemy, {10, -1, 0});
    Ball(enemy, {10, -2, 0});
    Ball(player, {0, -1, 0});
    Outcome();
    auto* stalemate = AddSystem<Velkor::StalemateSystem>("Stalemate");
    stalemate->stalemateSeconds = 4.0f;
    stalemate->countdownSeconds = 2.0f;
    engine::GameObject* banner = engine::GameObject::Create("Banner");
    stalemate->countdownBanner = banner;
    stalemate->countdownText = banner->AddComponent<engine::ui::Text>();
    Drive(*stalemate);
    engine.RunFrames(60);  // 1 s: 3 s left, no banner yet
    EXPECT_FALSE(banner->ActiveSelf());
    engine.RunFrames(60);  // 2 s of quiet: 2 s left
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(stalemate->countdownText->GetText(), "Stalemate in 2");
    engine::Destroy(enemyBall->gameObject());
    engine.RunFrames(2);
    EXPECT_FALSE(banner->ActiveSelf()) << "a lost ball starts the wait again";
    engine.RunFrames(60 * 3 + 10);  // 3 s of quiet again: 1 s left
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(stalemate->countdownText->GetText(), "Stalemate in 1");
    EXPECT_EQ(endings, 0);
    engine.RunFrames(60);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(level->win) << "the player kept all of its balls";
    EXPECT_EQ(level->hitCause, Velkor::EHitCause::Stalemate);
}

// A boss fight shows the boss's balls as a health bar, which falls as they lose hit points and
// break; any other fight keeps the bar hidden.
TEST_F(OutcomeTest, ABossFightShowsTheBossBallsAsAHealthBar) {
    hub->botBallHP = 10;
    PlaneComponent& enemy = Machine(1, {10, 0, 0});
    Velkor::BallComponent* hurt = Ball(enemy, {10, -1, 0});
    Velkor::BallComponent* broken = Ball(enemy, {10, -2, 0});
    Machine(0, {0, 0, 0});
    level->levelPlan.emplace().boss = true;
    auto* boss = AddSystem<Velkor::BossHealthSystem>("Boss");
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    bar->SetActive(false);
    boss->bar = bar;
    boss->health = bar->AddComponent<engine::ui::Slider>();
    boss->OnInit();
    Drive(*boss);
    engine.Frame();
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_FLOAT_EQ(boss->health->Value(), 1.0f);
    hurt->GetDamage(5);
    engine.Frame();
    EXPECT_FLOAT_EQ(boss->health->Value(), 0.75f);
    engine::Destroy(broken->gameObject());
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(boss->health->Value(), 0.25f);

    level->levelPlan->boss = false;
    boss->OnInit();
    EXPECT_FALSE(bar->ActiveSelf());
}
