// Guns, the bullet ring, bullet hits by side, fragments of broken balls and small enemies leaving.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Api.h"
#include "engine/ui/Text.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/CheckBallsSystem.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/battle/ArmingCountdownSystem.h"
#include "game/battle/BallBreakingSystem.h"
#include "game/battle/ExplosionSystem.h"
#include "game/battle/ShootingSystem.h"
#include "game/battle/ShredderComponent.h"
#include "tests/battle/BattleFixture.h"

using Velkor::BallComponent;
using Velkor::BulletComponent;
using Velkor::LevelPlan;
using Velkor::PlaneComponent;
using Velkor::ShootingSystem;

namespace {

class ShootingTest : public BattleTest {
protected:
    ShootingSystem* Shooting(int ringSize = 50, const std::optional<LevelPlan>& plan = {},
                             float armingSeconds = 0.0f) {
        auto* shooting = AddSystem<ShootingSystem>("Shooting");
        shooting->bulletPrefab = BulletTemplate();
        shooting->tuning.spawnBulletCount = ringSize;
        shooting->tuning.playerDamage = 5;
        shooting->tuning.armingSeconds = armingSeconds;
        shooting->enemyDamage = 3;
        level->levelPlan = plan;
        shooting->OnInit();
        Drive(*shooting);
        return shooting;
    }

    // A gun that fires every frame.
    Velkor::GunItemComponent* RapidGun(PlaneComponent& machine, glm::vec3 at) {
        Velkor::GunItemComponent* gun = Gun(machine, at);
        gun->minTimeForRechanger = gun->maxTimeForRechanger = 0.0f;
        return gun;
    }

    // Degrees above the world's right axis of the newest shot of machine `planeIndex`.
    static float LastShotDegrees(const ShootingSystem& shooting, int planeIndex) {
        for (auto it = shooting.bulletPool.rbegin(); it != shooting.bulletPool.rend(); ++it) {
            const BulletComponent& b = **it;
            if (!b.gameObject()->ActiveSelf() || b.planeIndex != planeIndex) continue;
            return glm::degrees(std::atan2(b.speedDirection.y, b.speedDirection.x));
        }
        ADD_FAILURE() << "no shot of machine " << planeIndex;
        return 0.0f;
    }

    static int ActiveBullets(const ShootingSystem& shooting) {
        return static_cast<int>(
            std::count_if(shooting.bulletList.begin(), shooting.bulletList.end(),
                          [](const auto& b) { return b->gameObject()->ActiveSelf(); }));
    }
};

}  // namespace

// A gun waits 0.5 to 1 s between shots; the frame that fires adds no time to the next wait.
TEST_F(ShootingTest, GunsFireAfterEachRandomWait) {
    PlaneComponent& player = Machine(0, {0, 20, 0});
    Gun(player, {0, 0, 0});
    ShootingSystem* shooting = Shooting(200);
    std::vector<int> shotFrames;
    int fired = 0;
    for (int frame = 0; frame < 500; ++frame) {
        engine.Frame();
        const int now = ActiveBullets(*shooting);
        if (now > fired) shotFrames.push_back(frame);
        fired = now;
    }
    ASSERT_GE(shotFrames.size(), 10u);
    for (size_t i = 1; i < shotFrames.size(); ++i) {
        const int gap = shotFrames[i] - shotFrames[i - 1];
        EXPECT_GE(gap, 26) << i;  // 25 frames of 0.02 s, then the firing frame
        EXPECT_LE(gap, 51) << i;
    }
}

// The first seconds of a fight are for steering: no gun of either side fires before the arming
// time, which the battle screen counts down, and every one may fire from then on.
TEST_F(ShootingTest, NoGunFiresBeforeTheArmingTime) {
    PlaneComponent& player = Machine(0, {0, 20, 0});
    PlaneComponent& enemy = Machine(1, {10, 20, 0});
    RapidGun(player, {0, 0, 0});
    RapidGun(enemy, {10, 0, 0});
    ShootingSystem* shooting = Shooting(200, std::nullopt, 2.0f);
    auto* countdown = AddSystem<Velkor::ArmingCountdownSystem>("Countdown");
    countdown->shooting = shooting;
    countdown->banner = engine::GameObject::Create("Banner");
    countdown->text = countdown->banner->AddComponent<engine::ui::Text>();
    countdown->OnInit();
    Drive(*countdown);
    EXPECT_TRUE(countdown->banner->ActiveSelf());
    EXPECT_EQ(countdown->text->GetText(), "Guns ready in 2");
    engine.RunFrames(60);  // 1.2 s of 0.02 s frames
    EXPECT_EQ(countdown->text->GetText(), "Guns ready in 1");
    engine.RunFrames(39);  // 1.98 s
    EXPECT_FALSE(shooting->Armed());
    EXPECT_EQ(ActiveBullets(*shooting), 0);
    engine.RunFrames(2);
    EXPECT_TRUE(shooting->Armed());
    EXPECT_EQ(ActiveBullets(*shooting), 2);
    EXPECT_FALSE(countdown->banner->ActiveSelf());
}

// An enemy gun turns its shot towards the player's pilot by at most the aim angle, never towards
// a pilot behind it, and the player's own guns never turn.
struct AimCase {
    glm::vec3 playerPilot;
    float expectedDegrees;
};

class EnemyAim : public ShootingTest, public testing::WithParamInterface<AimCase> {};

TEST_P(EnemyAim, TurnsTheShotTowardsThePlayerWithinTheAimAngle) {
    const AimCase& c = GetParam();
    PlaneComponent& player = Machine(0, c.playerPilot);
    PlaneComponent& enemy = Machine(1, {0, 3, 0});
    RapidGun(enemy, {0, 0, 0});
    RapidGun(player, c.playerPilot - glm::vec3(0, 1, 0));
    LevelPlan plan;
    plan.enemyFlight.aimAngle = 12.0f;
    ShootingSystem* shooting = Shooting(50, plan);
    engine.Frame();
    EXPECT_NEAR(LastShotDegrees(*shooting, 1), c.expectedDegrees, 0.01f);
    EXPECT_NEAR(LastShotDegrees(*shooting, 0), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    ShootingTest, EnemyAim,
    testing::Values(AimCase{{10.0f, 10.0f * std::tan(glm::radians(8.0f)), 0.0f}, 8.0f},  // within
                    AimCase{{10.0f, 10.0f, 0.0f}, 12.0f},    // 45 degrees up: the most
                    AimCase{{10.0f, -10.0f, 0.0f}, -12.0f},  // below: the other way
                    AimCase{{-10.0f, 2.0f, 0.0f}, 0.0f}));   // behind the gun

// The enemy's aim settles in: its shots stray up to the opening spread as the guns arm, and
// within the settled spread once the settling time has passed.
TEST_F(ShootingTest, EnemyShotsStrayLessOnceTheAimHasSettled) {
    Machine(0, {-30, 0, 0});  // behind the gun: no turn, only the stray
    PlaneComponent& enemy = Machine(1, {0, 3, 0});
    RapidGun(enemy, {0, 0, 0});
    LevelPlan plan;
    plan.enemyFlight.openingAimSpread = 20.0f;
    plan.enemyFlight.aimSpread = 2.0f;
    plan.enemyFlight.aimSettleSeconds = 1.0f;
    ShootingSystem* shooting = Shooting(50, plan, 0.5f);
    engine.RunFrames(26);  // armed: the first shot
    float opening = 0.0f;
    for (int frame = 0; frame < 10; ++frame, engine.Frame())
        opening = std::max(opening, std::fabs(LastShotDegrees(*shooting, 1)));
    EXPECT_LE(opening, 20.0f);
    EXPECT_GT(opening, 2.0f);  // ten shots of a wide spread, none of them inside the settled one
    engine.RunFrames(50);
    for (int frame = 0; frame < 30; ++frame, engine.Frame())
        EXPECT_LE(std::fabs(LastShotDegrees(*shooting, 1)), 2.0f + 1e-4f);
}

// The ring hands out its oldest bullet: the 51st shot of a ring of 50 is the 1st bullet again,
// taken from wherever it flew to.
TEST_F(ShootingTest, TheRingReusesItsOldestBullet) {
    PlaneComponent& player = Machine(0, {0, 20, 0});
    Velkor::GunItemComponent* gun = Gun(player, {0, 0, 0});
    gun->minTimeForRechanger = gun->maxTimeForRechanger = 0.0f;  // one shot every frame
    ShootingSystem* shooting = Shooting();
    ASSERT_EQ(shooting->bulletList.size(), 50u);
    EXPECT_EQ(ActiveBullets(*shooting), 0);
    for (int shot = 0; shot < 50; ++shot) {
        gun->transform().SetPosition({0, -2.0f * static_cast<float>(shot), 0});
        engine.Frame();
    }
    BulletComponent* first = shooting->bulletList[0].get();
    EXPECT_NEAR(first->transform().Position().y, 0.0f, 1e-4f);
    EXPECT_GT(first->transform().Position().x, 10.0f);  // far along its flight
    gun->transform().SetPosition({0, 50, 0});
    engine.Frame();
    EXPECT_EQ(shooting->bulletPool.back().get(), first);
    EXPECT_NEAR(first->transform().Position().y, 50.0f, 1e-4f);
    EXPECT_LT(first->transform().Position().x, 0.5f);  // back at the muzzle, one frame out
    EXPECT_EQ(ActiveBullets(*shooting), 50);
}

// Player bullets hurt enemy balls and enemy bullets the player's; enemies never hurt each other,
// and no machine its own balls.
TEST_F(ShootingTest, BulletsHurtOnlyBallsOfTheOtherSide) {
    struct Case {
        int bullet;
        int ball;
        bool hurts;
    } cases[] = {{0, 0, false}, {0, 1, true},  {0, 2, true}, {1, 0, true},
                 {1, 1, false}, {1, 2, false}, {2, 0, true}, {2, 1, false}};
    for (const Case& c : cases) {
        BallComponent* ball = Ball(Plane(c.ball), {0, 0, 0});
        auto* bullet = engine::Instantiate(*BulletTemplate())->GetComponent<BulletComponent>();
        bullet->planeIndex = c.bullet;
        bullet->OverridetDamage(7);
        bullet->OnTriggerEnter(*ball->GetComponent<engine::Collider>());
        EXPECT_EQ(ball->StartHP() - ball->CurrentHP(), c.hurts ? 7 : 0) << c.bullet << c.ball;
        EXPECT_EQ(bullet->collider->Enabled(), !c.hurts) << c.bullet << c.ball;
    }
}

// Through the physics step: a shot damages the enemy ball it flies into once, goes unseen at
// once and is switched off 0.4 s later; a shredder only hides a shot.
TEST_F(ShootingTest, AHitDamagesOnceThenTheBulletVanishes) {
    PlaneComponent& player = Machine(0, {0, 20, 0});
    Velkor::GunItemComponent* gun = Gun(player, {0, 0, 0});
    PlaneComponent& enemy = Plane(1);
    BallComponent* target = Ball(enemy, {3, 0, 0});
    target->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Ball(enemy, {3.3f, 0, 0})->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    ShootingSystem* shooting = Shooting(1);
    gun->newWaitTime = 0.0f;
    gun->minTimeForRechanger = gun->maxTimeForRechanger = 100.0f;
    BulletComponent* bullet = shooting->bulletList[0].get();
    int frames = 0;
    while (target->CurrentHP() == target->StartHP() && frames++ < 30) engine.Frame();
    EXPECT_EQ(target->StartHP() - target->CurrentHP(), 5);  // the player's damage, once
    EXPECT_FALSE(bullet->meshRenderer->Enabled());
    EXPECT_TRUE(bullet->gameObject()->ActiveSelf());
    engine.RunFrames(19);
    EXPECT_TRUE(bullet->gameObject()->ActiveSelf());
    engine.RunFrames(2);
    EXPECT_FALSE(bullet->gameObject()->ActiveSelf());
    int damaged = 0;
    for (const auto& ball : enemy.ballsComponents) damaged += ball->CurrentHP() < ball->StartHP();
    EXPECT_EQ(damaged, 1);

    auto* shredder = engine::GameObject::Create("Shredder");
    shredder->AddComponent<Velkor::ShredderComponent>();
    bullet->gameObject()->SetActive(true);
    bullet->collider->SetEnabled(true);
    bullet->OnTriggerEnter(*shredder->AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(bullet->meshRenderer->Enabled());
    EXPECT_TRUE(bullet->collider->Enabled());
    engine.RunFrames(30);
    EXPECT_TRUE(bullet->gameObject()->ActiveSelf());
}

// A bullet in a pilot's hit box reports a hit of its side; its own machine's pilot ignores it.
TEST_F(ShootingTest, BulletsHitThePilotsOfOtherMachines) {
    std::vector<int> hits;
    hub->OnActivateCollisionWithCharacter.Add([&](int index) { hits.push_back(index); });
    PlaneComponent& enemy = Machine(1, {0, 0, 0});
    auto* bullet = engine::Instantiate(*BulletTemplate())->GetComponent<BulletComponent>();
    for (const int side : {1, 2, 0}) {
        bullet->planeIndex = side;
        bullet->collider->SetEnabled(true);
        bullet->OnTriggerEnter(*enemy.characterComponent->Collider());
    }
    EXPECT_EQ(hits, (std::vector<int>{1, 1}));
}

// When the match ends every bullet in flight is hidden.
TEST_F(ShootingTest, TheEndOfTheMatchHidesEveryBullet) {
    PlaneComponent& player = Machine(0, {0, 20, 0});
    Gun(player, {0, 0, 0})->minTimeForRechanger = 0.0f;
    player.Details<Velkor::GunItemComponent>()[0]->maxTimeForRechanger = 0.0f;
    ShootingSystem* shooting = Shooting(5);
    engine.RunFrames(3);
    EXPECT_EQ(ActiveBullets(*shooting), 3);
    hub->PreparingToResult();
    EXPECT_EQ(ActiveBullets(*shooting), 0);
}

// A broken ball throws the next fragment set of its machine's ring from where it was, and 0.3 s
// later the balls it alone held to the top propeller fall.
TEST_F(ShootingTest, ABrokenBallBurstsAndCutsOffWhatItHeld) {
    hub->botBallHP = 1;
    level->enemiesPlanes() = {&Plane(1), &Plane(2)};
    PlaneComponent& small = *level->enemiesPlanes()[1];
    std::vector<BallComponent*> chain;
    for (int i = 0; i < 3; ++i) chain.push_back(Ball(small, {5 + 0.4f * float(i), 0, 0}));
    AddSystem<Velkor::BallsPoolSystem>("Pool")->SetBallsConections(small);
    auto* top = engine::GameObject::Create("Top", &small.transform());
    top->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Velkor::StructureOfBall::CreateWeldJoint(*top, chain[0]->Rb());
    small.Add(top->AddComponent<Velkor::TopPropellerItemComponent>());
    for (BallComponent* ball : chain) ball->SwitchOffGravity();

    engine::GameObject* fragments = engine::Resources::CreateTemplate("Test/Fragments");
    for (const float x : {-0.1f, 0.1f}) {
        auto* part = engine::GameObject::Create("Part", &fragments->transform());
        part->transform().SetLocalPosition({x, 0, 0});
        part->AddComponent<engine::SphereCollider>(0.05f);
        part->AddComponent<engine::Rigidbody>();
    }
    auto* breaking = AddSystem<Velkor::BallBreakingSystem>("Breaking");
    breaking->_breakingBallPrefab = fragments;
    breaking->tuning._count = 2;
    breaking->OnInit();
    auto* check = AddSystem<Velkor::CheckBallsSystem>("Check");
    check->OnInit();
    Drive(*check);
    ASSERT_EQ(breaking->BreakingBalls().size(), 3u);  // the player's look, then one per enemy

    const glm::vec3 at = chain[1]->transform().Position();
    chain[1]->GetDamage(1);
    const auto& ring = breaking->BreakingBalls()[2];
    engine::GameObject* thrown = ring.back().get();
    EXPECT_TRUE(thrown->ActiveSelf());
    EXPECT_FALSE(ring.front()->ActiveSelf());
    EXPECT_NEAR(glm::distance(thrown->transform().Position(), at), 0.0f, 1e-4f);
    for (const auto& other : {breaking->BreakingBalls()[0], breaking->BreakingBalls()[1]}) {
        for (const auto& set : other) EXPECT_FALSE(set->ActiveSelf());
    }
    engine.RunFrames(5);
    for (auto* part : thrown->GetComponentsInChildren<engine::Rigidbody>())
        EXPECT_GT(glm::length(part->Velocity()), 0.1f);

    EXPECT_TRUE(chain[2]->Rb()->IsKinematic());
    engine.RunFrames(16);
    EXPECT_FALSE(chain[2]->Rb()->IsKinematic());
    EXPECT_TRUE(chain[0]->Rb()->IsKinematic());
}

// An explosion on a small enemy's pilot takes its machine out of the fight; the main enemy and
// the player stay.
TEST_F(ShootingTest, AHitSmallEnemyLeavesWithItsMachine) {
    PlaneComponent& player = Machine(0, {0, 0, 0});
    PlaneComponent& main = Machine(1, {10, 0, 0});
    PlaneComponent& small = Machine(2, {20, 0, 0});
    AddSystem<Velkor::ExplosionSystem>("Explosion")->OnInit();
    for (PlaneComponent* plane : {&player, &main, &small})
        plane->characterComponent->ActivateContact(plane->planeIndex == 0 ? 1 : 0);
    EXPECT_TRUE(player.gameObject()->ActiveSelf());
    EXPECT_TRUE(main.gameObject()->ActiveSelf());
    EXPECT_FALSE(small.gameObject()->ActiveSelf());
}
