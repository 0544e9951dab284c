#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/assembly/AttackComponent.h"
#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/BackPropellerItemComponent.h"
#include "game/assembly/CheckGunsSystem.h"
#include "game/assembly/DetailPointer.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameState.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/HitBoxComponent.h"
#include "game/scene/DetailKindsTable.h"
#include "game/scene/DetailModels.h"
#include "tests/details/DetailsFixture.h"

using namespace Velkor;

namespace {

DetailDefinition Definition(std::string_view kind) {
    DetailDefinition d;
    d.kind = DetailKindsTable::Standard().Find(kind);
    d.name = "Test" + std::string(kind);
    d.label = d.name;
    return d;
}

// A detail of that kind as the game builds it, in the scene.
template <class T>
T* MakeDetail(std::string_view kind, float ballSize) {
    return DetailModels::Build(Definition(kind), nullptr, ballSize, nullptr)->GetComponent<T>();
}

engine::ParticleSystem* Effect(engine::Transform& parent) {
    auto* effect =
        engine::GameObject::Create("Effect", &parent)->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    return effect;
}

// Degrees the part has turned from its start about `axis` (a unit axis).
float TurnedDegrees(const engine::Transform& part, glm::vec3 axis) {
    const glm::quat q = part.LocalRotation();
    const float angle =
        glm::degrees(2.0f * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w));
    return angle < 0.0f ? angle + 360.0f : angle;
}

class InBattle {
public:
    InBattle() {
        previous = Bootstrap::currentState;
        Bootstrap::currentState = std::make_shared<GameState>(
            EGamestate::Game, false, std::vector<EGamestate>{}, std::vector<engine::Component*>{});
    }
    ~InBattle() { Bootstrap::currentState = previous; }
    InBattle(const InBattle&) = delete;
    InBattle& operator=(const InBattle&) = delete;

private:
    std::shared_ptr<GameState> previous;
};

}  // namespace

// The blade cuts only what belongs to another machine, and shows whether the cut destroyed it.
struct BladeCase {
    const char* name;
    int ballPlane;
    int ballHP;
    int hpAfter;
    bool destroyEffect;
    bool collisionEffect;
};

class ChainsawBlade : public DetailsTest, public ::testing::WithParamInterface<BladeCase> {};

TEST_P(ChainsawBlade, DamagesOnlyBallsOfOtherMachines) {
    const BladeCase& c = GetParam();
    hub->chainsawDamage = 4;
    hub->playerBallHP = hub->botBallHP = c.ballHP;
    PlaneComponent& own = Machine(0);
    PlaneComponent& target = c.ballPlane == 0 ? own : Machine(c.ballPlane);
    BallComponent* ball = Ball(target, glm::vec3(1.0f, 0.0f, 0.0f));
    auto* saw = MakeDetail<AttackItemComponent>(AttackItemComponent::kKind, kBallSize);
    own.Add(saw);
    saw->_destroyVFX = Effect(saw->transform());
    saw->collisionVFX = Effect(saw->transform());

    auto* blade = saw->gameObject()->GetComponentInChildren<AttackComponent>();
    auto* collider = ball->GetComponent<engine::Collider>();
    blade->OnTriggerEnter(*collider);

    EXPECT_EQ(saw->damage, 4);
    EXPECT_EQ(ball->CurrentHP(), c.hpAfter);
    EXPECT_EQ(saw->_destroyVFX->IsPlaying(), c.destroyEffect);
    EXPECT_EQ(saw->collisionVFX->IsPlaying(), c.collisionEffect);
    // Staying in the blade sparks only for another machine's ball (its own hull always touches).
    saw->_destroyVFX->Stop(true);
    blade->OnTriggerStay(*collider);
    EXPECT_EQ(saw->_destroyVFX->IsPlaying(), c.ballPlane != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChainsawBlade,
                         ::testing::Values(BladeCase{"OwnBall", 0, 5, 5, false, false},
                                           BladeCase{"EnemyBallOneHP", 1, 1, 0, true, false},
                                           BladeCase{"EnemyBallFiveHP", 1, 5, 1, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// A chainsaw that reaches the enemy's pilot hits it; its own pilot is safe.
TEST_F(DetailsTest, ChainsawHitsOnlyTheOtherMachinesPilot) {
    std::vector<int> hits;
    hub->OnActivateCollisionWithCharacter.Add([&](int index) { hits.push_back(index); });
    auto* saw = MakeDetail<AttackItemComponent>(AttackItemComponent::kKind, kBallSize);
    saw->planeIndex = 0;
    auto* blade = saw->gameObject()->GetComponentInChildren<AttackComponent>();
    for (const int pilotPlane : {0, 1}) {
        engine::GameObject* pilot = engine::GameObject::Create("Pilot");
        auto* character = pilot->AddComponent<CharacterComponent>();
        character->planeIndex = pilotPlane;
        auto* box = pilot->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        pilot->AddComponent<HitBoxComponent>()->characterComponent = character;
        blade->OnTriggerEnter(*box);
    }
    EXPECT_EQ(hits, std::vector<int>{1});
}

// Climbing spins the rotor up to full and no further; ending the climb spins it down linearly to
// rest, never below. Outside the battle it does not move.
TEST_F(DetailsTest, TopPropellerSpinsUpAndDownWithinItsRange) {
    auto* rotor =
        MakeDetail<TopPropellerItemComponent>(TopPropellerItemComponent::kKind, kBallSize);
    rotor->increasingSpeedSpeed = 2.0f;
    hub->normalVerticalSpeed = {0.0f};
    hub->StartVerticalFly(0);
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(rotor->normalSpeed, 0.0f) << "no battle yet";

    const InBattle battle;
    engine.RunFrames(40);  // 0.8 s at 2 per second: full
    EXPECT_FLOAT_EQ(rotor->normalSpeed, 1.0f);
    hub->StartVerticalFly(1);  // another machine's climb
    hub->EndVerticalFly(1);
    EXPECT_TRUE(rotor->isSpeedIncreasing);
    hub->EndVerticalFly(0);
    engine.RunFrames(10);  // 0.2 s
    EXPECT_NEAR(rotor->normalSpeed, 0.6f, 1e-4f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(rotor->normalSpeed, 0.0f);
}

// Steering of 0.5 is beyond the cap of 0.2: the blades turn at 1200 degrees a second.
TEST_F(DetailsTest, BackPropellerSpinCapsAt1200DegreesASecond) {
    auto* fan =
        MakeDetail<BackPropellerItemComponent>(BackPropellerItemComponent::kKind, kBallSize);
    hub->normalHorisontalSpeed = {-0.5f};
    const InBattle battle;
    engine.RunFrames(5);  // 0.1 s
    EXPECT_NEAR(TurnedDegrees(*fan->rotatingPart, glm::vec3(1, 0, 0)), 120.0f, 0.01f);
    hub->StartFlyLeft(0);
    EXPECT_TRUE(fan->isLeft);
    EXPECT_TRUE(fan->isIncreasing);
    hub->EndFlyRight(0);
    EXPECT_FALSE(fan->isLeft);
    EXPECT_FALSE(fan->isIncreasing);
}

// Dropped over a ball, each kind lands with its anchor on the ball's centre, becomes the ball's
// child and joins a machine: the gun always the player's, the others the ball's own machine.
// Dropped over nothing, it stays where it was, unattached.
TEST_F(DetailsTest, DroppedDetailsJoinTheirMachine) {
    PlaneComponent& own = Machine(0);
    PlaneComponent& enemy = Machine(1);
    BallComponent* enemyBall = Ball(enemy, glm::vec3(2.0f, 1.0f, 0.0f));
    engine.RunFrames(1);  // the ball's collider enters the world
    DetailPointer::SetPosition(ScreenOf(enemyBall->transform().Position()));

    auto* gun = MakeDetail<GunItemComponent>(GunItemComponent::kKind, kBallSize);
    auto* saw = MakeDetail<AttackItemComponent>(AttackItemComponent::kKind, kBallSize);
    auto* top = MakeDetail<TopPropellerItemComponent>(TopPropellerItemComponent::kKind, kBallSize);
    auto* back =
        MakeDetail<BackPropellerItemComponent>(BackPropellerItemComponent::kKind, kBallSize);
    for (AddingMenuItemComponent* item :
         std::initializer_list<AddingMenuItemComponent*>{gun, saw, top, back}) {
        item->dropMask = 1 << kBallLayer;
        item->OnDrop();
        EXPECT_EQ(item->transform().Parent(), &enemyBall->transform());
        const glm::vec3 anchor = item->Anchor()->Position();
        EXPECT_NEAR(glm::distance(glm::vec2(anchor), glm::vec2(2.0f, 1.0f)), 0.0f, 1e-4f);
    }
    ASSERT_EQ(own.Details<Velkor::GunItemComponent>().size(), 1u);
    EXPECT_TRUE(enemy.Details<Velkor::GunItemComponent>().empty());
    ASSERT_EQ(enemy.Details<Velkor::AttackItemComponent>().size(), 1u);
    EXPECT_EQ(saw->planeIndex, 1);
    EXPECT_EQ(enemy.Details<Velkor::TopPropellerItemComponent>().size(), 1u);
    EXPECT_EQ(enemy.Details<Velkor::BackPropellerItemComponent>().size(), 1u);

    auto* stray = MakeDetail<GunItemComponent>(GunItemComponent::kKind, kBallSize);
    const glm::vec3 before = stray->transform().Position();
    DetailPointer::SetPosition(ScreenOf(glm::vec3(-2.0f, -3.0f, 0.0f)));
    stray->OnDrop();
    EXPECT_EQ(stray->transform().Parent(), nullptr);
    EXPECT_EQ(stray->transform().Position(), before);
    EXPECT_EQ(own.Details<Velkor::GunItemComponent>().size(), 1u);
}

// A gun fires once each time its random wait is over; the frame it fires adds no time.
TEST_F(DetailsTest, GunReloadsWithinItsBounds) {
    auto* gun = MakeDetail<GunItemComponent>(GunItemComponent::kKind, kBallSize);
    for (int shot = 0; shot < 20; ++shot) {
        gun->Rearm();
        EXPECT_GE(gun->newWaitTime, 0.5f);
        EXPECT_LE(gun->newWaitTime, 1.0f);
        int frames = 0;
        while (!gun->TickReload(0.1f)) ++frames;
        EXPECT_EQ(frames, static_cast<int>(std::ceil(gun->newWaitTime / 0.1f - 1e-4f)));
    }
    gun->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 180.0f));
    const glm::vec3 forward = gun->ShotDirection();
    EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
}

// The lost-detail flags follow the player's details that still sit on the hull.
TEST_F(DetailsTest, LostDetailFlagsFollowTheDetailsLeftOnTheHull) {
    PlaneComponent& own = Machine(0);
    BallComponent* ball = Ball(own, glm::vec3(0.0f));
    auto* gun = MakeDetail<GunItemComponent>(GunItemComponent::kKind, kBallSize);
    auto* top = MakeDetail<TopPropellerItemComponent>(TopPropellerItemComponent::kKind, kBallSize);
    gun->transform().SetParent(&ball->transform());
    top->transform().SetParent(&ball->transform());
    own.Add(gun);
    own.Add(top);
    AddSystem<CheckGunsSystem>()->OnInit();

    hub->CheckBalls(0, glm::vec3(0.0f));
    EXPECT_FALSE(hub->allGunsWasDestoid);
    EXPECT_FALSE(hub->rllPropellersBroken);
    gun->transform().SetParent(nullptr);
    hub->CheckBalls(1, glm::vec3(0.0f));
    EXPECT_FALSE(hub->allGunsWasDestoid) << "only the player's losses count";
    hub->CheckBalls(0, glm::vec3(0.0f));
    EXPECT_TRUE(hub->allGunsWasDestoid);
    EXPECT_FALSE(hub->rllPropellersBroken);
    top->transform().SetParent(nullptr);
    hub->CheckBalls(0, glm::vec3(0.0f));
    EXPECT_TRUE(hub->rllPropellersBroken);
}
