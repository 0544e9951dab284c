// The pilot: who may hit it, what a hit does, the hit box's contacts and the ragdoll switch.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/framework/EventManager.h"
#include "game/machine/BallComponent.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/HitBoxComponent.h"
#include "game/machine/HitFlashComponent.h"

using Velkor::CharacterComponent;
using Velkor::EVFXType;

namespace {

constexpr int kGroundLayer = 9;
constexpr int kBallLayer = 8;

// The constructor hooks the event hub to two vectors, so a test can hit a pilot by direct call or
// through the physics step and then read what was raised, in order. Both vectors keep growing for
// the whole test unless the test clears them.
class PilotTest : public ::testing::Test {
protected:
    PilotTest() {
        engine.Module<engine::PhysicsWorld>();
        hub = engine::GameObject::Create("Hub")->AddComponent<Velkor::EventManager>();
        hub->OnActivateCollisionWithCharacter.Add([this](int index) { reports.push_back(index); });
        hub->OnSpawnVFX.Add(
            [this](engine::Transform*, EVFXType type, bool) { effects.push_back(type); });
    }

    static engine::EngineConfig OneStepFrames() {
        engine::EngineConfig c;
        // The frame counts in the tests rest on this length: 15 frames are 0.3 s and 60 frames are
        // 1.2 s.
        c.frameDelta = 0.02;
        return c;
    }

    /// A pilot of machine `planeIndex`: trigger capsule, hit box, body renderer, animator with
    /// two ragdoll bodies under it.
    CharacterComponent* Pilot(int planeIndex, glm::vec3 position = {0, 0, 0}) {
        engine::GameObject* go = engine::GameObject::Create("Pilot");
        go->transform().SetPosition(position);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        // A hit makes the capsule solid, so it has to start as a trigger for IsTrigger() to tell a
        // struck pilot from an untouched one.
        capsule->SetIsTrigger(true);
        engine::GameObject* model = engine::GameObject::Create("Model", &go->transform());
        auto* animator = model->AddComponent<engine::Animator>();
        animator->AddState("Idle");
        auto* renderer =
            model->AddComponent<engine::SkinnedMeshRenderer>(engine::Mesh::CreateBox());
        // Both bones start kinematic. Finding them non-kinematic on a fresh pilot therefore shows
        // that the pilot itself switched them.
        for (const char* part : {"Head", "Torso"}) {
            auto* bone = engine::GameObject::Create(part, &model->transform());
            bone->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        }
        go->SetActive(false);  // the pilot is made whole before it wakes
        auto* pilot = go->AddComponent<CharacterComponent>();
        pilot->planeIndex = planeIndex;
        pilot->SetAnimator(animator);
        pilot->SetBodyMeshRenderer(renderer);
        pilot->SetCollider(capsule);
        auto* hitBox = go->AddComponent<Velkor::HitBoxComponent>();
        hitBox->characterComponent = pilot;
        // The hit box takes bit masks, while SetLayer takes the plain layer number: ground layer 9
        // becomes 1 << 9 = 512 here, and ball layer 8 becomes 256.
        hitBox->groundLayer = 1 << kGroundLayer;
        hitBox->ballLayer = 1 << kBallLayer;
        go->SetActive(true);
        return pilot;
    }

    engine::Engine engine{OneStepFrames()};
    Velkor::EventManager* hub = nullptr;
    std::vector<int> reports;
    std::vector<EVFXType> effects;
};

}  // namespace

TEST_F(PilotTest, OnlyOtherMachinesAndTheGroundHitThePilot) {
    struct Case {
        int pilotIndex;
        int from;  // -1: the ground
        bool hit;
    } cases[] = {{0, 0, false}, {0, 1, true},  {1, 1, false},
                 {1, 0, true},  {0, -1, true}, {1, -1, true}};
    for (const Case& c : cases) {
        // The hub and its vectors outlive each case, and the checks below expect the events of a
        // single hit.
        reports.clear();
        effects.clear();
        CharacterComponent* pilot = Pilot(c.pilotIndex);
        if (c.from < 0) {
            pilot->ActivateContactWithGround();
        } else {
            pilot->ActivateContact(c.from);
        }
        if (!c.hit) {
            EXPECT_TRUE(reports.empty());
            EXPECT_TRUE(pilot->Collider()->IsTrigger());
            continue;
        }
        // The report carries the index of the pilot that was struck, not of the machine that
        // struck it: pilot 0 hit from machine 1 gives {0}.
        EXPECT_EQ(reports, std::vector<int>{c.pilotIndex});
        const EVFXType own = c.pilotIndex == 0 ? EVFXType::PlayerHit : EVFXType::EnemieHit;
        // The order matters in this comparison: the explosion comes first, then the effect of the
        // pilot's own side.
        EXPECT_EQ(effects, (std::vector<EVFXType>{EVFXType::Explosion, own}));
        EXPECT_FALSE(pilot->Collider()->IsTrigger());
        // Pilot() attaches no HitFlashComponent, so the red can be read straight after the call.
        // With one attached the body reads white until the blinking ends.
        EXPECT_EQ(pilot->BodyMeshRenderer()->material()->color(), engine::colors::kRed);
        EXPECT_TRUE(pilot->Animator()->IsTriggerSet("Collision"));
    }
}

// The first hit already turns the capsule solid, yet the second must still raise its own report
// and its own pair of effects, which makes four effects in all.
TEST_F(PilotTest, EveryHitIsReportedAgain) {
    CharacterComponent* pilot = Pilot(1);
    pilot->ActivateContact(0);
    pilot->ActivateContact(0);
    EXPECT_EQ(reports, (std::vector<int>{1, 1}));
    EXPECT_EQ(effects.size(), 4u);
}

// Regression: a hit only turned the body red, which a red suit does not show. Now the whole
// pilot blinks white, unlit, whatever it wears, and then takes back its own colours with the
// hit's red, even when a second hit lands during a blink.
TEST_F(PilotTest, AHitBlinksTheWholePilotWhiteOnAnySuit) {
    const engine::Color blue{0.1f, 0.2f, 0.9f, 1.0f};
    // The red suit is the hard case, because its own colour equals the hit's red and only the
    // blink can show the hit.
    for (const engine::Color suit : {engine::colors::kRed, blue}) {
        SCOPED_TRACE(suit.b);
        CharacterComponent* pilot = Pilot(1);
        pilot->BodyMeshRenderer()->material()->SetColor(suit);
        // The helmet is a separate renderer that the pilot is never told about, so it shows that
        // the blink reaches parts other than the body renderer. Only the body keeps the hit's red
        // afterwards; the helmet returns to the suit's colour.
        auto* helmet = engine::GameObject::Create("Helmet", &pilot->Animator()->transform())
                           ->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere());
        helmet->material()->SetColor(suit);
        auto* flash = pilot->gameObject()->AddComponent<Velkor::HitFlashComponent>();
        flash->tuning = {2, 0.071f, 0.05f, engine::colors::kWhite};
        const std::vector<engine::MeshRenderer*> parts{pilot->BodyMeshRenderer(), helmet};
        const auto expectOwnLook = [&] {
            EXPECT_EQ(pilot->BodyMeshRenderer()->material()->color(), engine::colors::kRed);
            EXPECT_EQ(helmet->material()->color(), suit);
            for (engine::MeshRenderer* part : parts)
                EXPECT_EQ(part->material()->Shader(), engine::ShaderKind::Lit);
        };

        // The white must be there at once, before any frame has run.
        pilot->ActivateContact(0);
        for (engine::MeshRenderer* part : parts) {
            EXPECT_EQ(part->material()->color(), engine::colors::kWhite);
            EXPECT_EQ(part->material()->Shader(), engine::ShaderKind::Unlit);
        }
        // Two blinks of 0.071 s, 0.05 s apart, on frames of 0.02 s.
        std::string seen;
        // Lit() is sampled after each frame. Counted from the hit, the lit spans are 0 to 0.071 s
        // and 0.121 to 0.192 s, so frames 1 to 3 (0.02 to 0.06 s) and 7 to 9 (0.14 to 0.18 s) read
        // lit, while frame 6, at 0.12 s, is still dark.
        for (int frame = 0; frame < 15; ++frame) {
            engine.Frame();
            seen += flash->Lit() ? '#' : '.';
        }
        EXPECT_EQ(seen, "###...###......");
        expectOwnLook();
        // A second hit during a blink, and one during a gap.
        for (const int frames : {2, 4}) {
            pilot->ActivateContact(0);
            engine.RunFrames(frames);
            pilot->ActivateContact(0);
            engine.RunFrames(15);
            expectOwnLook();
        }
    }
}

TEST_F(PilotTest, HitBoxSensesTheGround) {
    std::vector<std::string> logged;
    const int sink = engine::Log::AddSink(
        [&](engine::LogLevel, const std::string& line) { logged.push_back(line); });
    auto* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(kGroundLayer);
    ground->transform().SetPosition({0, -3, 0});
    // The box is 1 high and centred at y = -3, so its top lies at -2.5 and the pilot has to fall
    // to reach it.
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 1});
    CharacterComponent* pilot = Pilot(0);
    pilot->GetComponent<engine::Rigidbody>()->SetUseGravity(true);
    engine.RunFrames(60);
    // The sink writes to a local vector, so it must go before that vector does. Removing it ahead
    // of the ASSERT matters, since a failed ASSERT returns from the test at once.
    engine::Log::RemoveSink(sink);
    ASSERT_FALSE(reports.empty());
    for (const int report : reports) EXPECT_EQ(report, 0);
    // Entering as a trigger names the ground in the log; the solid landing after it does not.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Ground"), 1);
}

TEST_F(PilotTest, HitBoxSensesOnlyBallsOfOtherMachines) {
    CharacterComponent* pilot = Pilot(0);
    // A kinematic pilot stays in place when a ball strikes it.
    pilot->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    float y = 0.0f;
    // The pilot's own ball must fly first: the reports are not cleared between the two, so the
    // emptiness check only works in this order.
    for (const int machine : {0, 1}) {
        auto* ball = engine::GameObject::Create("Ball");
        ball->SetLayer(kBallLayer);
        ball->transform().SetPosition({3, y, 0});
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        ball->AddComponent<engine::SphereCollider>(0.25f);
        ball->AddComponent<Velkor::BallComponent>()->SetPlaneIndex(machine);
        // At 10 units per second the ball covers 6 units in the 30 frames (0.6 s), enough to cross
        // from x = 3 past the pilot at 0.
        body->SetVelocity({-10, 0, 0});
        engine.RunFrames(30);
        y += 0.1f;
        // The enemy ball hits as it enters the trigger, and again on the now solid pilot.
        EXPECT_EQ(reports.empty(), machine == 0) << machine;
    }
    for (const int report : reports) EXPECT_EQ(report, 0);
}

TEST_F(PilotTest, RagdollSwitchFlipsTheModelBodies) {
    CharacterComponent* pilot = Pilot(0);
    // The pilot's own root body is not in this list; only the two bones under the model are.
    ASSERT_EQ(pilot->RagdollRBs().size(), 2u);
    for (const auto& body : pilot->RagdollRBs()) EXPECT_FALSE(body->IsKinematic());  // at creation
    // In this switch, enabling makes the bones kinematic and disabling hands them back to the
    // physics step.
    pilot->EnableRagdoll();
    for (const auto& body : pilot->RagdollRBs()) EXPECT_TRUE(body->IsKinematic());
    pilot->DisableRagdoll();
    for (const auto& body : pilot->RagdollRBs()) EXPECT_FALSE(body->IsKinematic());
}
