// The battle's small effects: dust under a climbing machine near the ground, the enemy's face on
// the result, the wave ring texture and the decorative motions.
#include <gtest/gtest.h>

#include <cmath>

#include "TwoMachinesFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BounceHitherThither.h"
#include "game/battle/CheckDistanceSystem.h"
#include "game/battle/RotateAroundSelf.h"
#include "game/battle/ShowEnemieEmojiSystem.h"
#include "game/battle/ShowSmokeSystem.h"
#include "game/battle/WaveVFXComponent.h"

namespace {

using Velkor::WaveVFXComponent;

// Two machines over the ground at y = 0; the distance rules count 4 units above it as near.
struct Smoke : TwoMachinesFixture, ::testing::Test {
    Velkor::CheckDistanceSystem* distances = System<Velkor::CheckDistanceSystem>();
    Velkor::ShowSmokeSystem* system = System<Velkor::ShowSmokeSystem>();

    Smoke() {
        // A new object sits at the origin, which puts the ground at y = 0.
        distances->groundPoint = &engine::GameObject::Create("Ground")->transform();
        distances->tuning.distanceBetweenCharactersToSwitchGravity = 0.0f;  // no gravity rule here
        // Both pilots start at height 10, well over the limit of 4, so no dust rises until a test
        // lowers one of them.
        PilotOf(player).SetPosition({0, 10, 0});
        PilotOf(enemie).SetPosition({14, 10, 0});
        // One emitter for each machine, 0 the player's and 1 the enemy's. They start at rate 0, so
        // a rate seen later was set by the system.
        for (int p = 0; p < 2; ++p) {
            auto* smoke =
                engine::GameObject::Create("Smoke")->AddComponent<engine::ParticleSystem>();
            smoke->rateOverTime = 0.0f;
            system->_smoke.emplace_back(smoke);
        }
        system->rateOverTimer = 25;
        // The offsets differ so that a mix-up of the two machines would show in the position.
        system->_smokeOffset = {{0, -1, 0}, {0, -2, 0}};
        system->_checkDistanceSystem = distances;
        hub->normalVerticalSpeed = {0.0f, 0.0f};
        // Start-up comes after every field is set, and the distance rules go first because the
        // smoke system reads them.
        distances->OnInit();
        system->OnInit();
    }
    // Distances are refreshed before the smoke uses them. The other way round, the smoke would
    // judge the heights of the frame before, and tests that run a single frame would see a stale
    // answer.
    void Frame() {
        distances->OnUpdate();
        system->OnUpdate();
    }
    float Rate(int p) const { return system->_smoke[static_cast<size_t>(p)]->rateOverTime; }
};

TEST_F(Smoke, OnlyAMachineClimbingNearTheGroundRaisesDust) {
    struct Case {
        float height;
        float vertical;
        bool smoking;
    };
    // The cases share one fixture, so their order matters: dust goes on, off, stays off twice,
    // then comes on again, which tests both switches. Height 3.9 lies just under the limit of 4
    // and 6 lies over it; a vertical speed of exactly 0 does not count as climbing.
    for (const Case& c : {Case{3, 0.5f, true}, Case{3, 0.0f, false}, Case{3, -1.0f, false},
                          Case{6, 1.0f, false}, Case{3.9f, 1.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.vertical);
        PilotOf(enemie).SetPosition({14, c.height, 0});
        hub->normalVerticalSpeed[1] = c.vertical;
        Frame();
        EXPECT_EQ(system->IsSwitched(1), c.smoking);
        EXPECT_EQ(Rate(1), c.smoking ? 25.0f : 0.0f);
        EXPECT_FALSE(system->IsSwitched(0)) << "the player's machine is high up";
    }
}

// The second frame shows that the dust keeps following and is not just placed when it starts: (3,
// 2) with offset -1 gives (3, 1), then (6, 3) gives (6, 2).
TEST_F(Smoke, DustFollowsThePilotAtItsOffset) {
    hub->normalVerticalSpeed[0] = 1.0f;
    PilotOf(player).SetPosition({3, 2, 0});
    Frame();
    EXPECT_EQ(system->_smoke[0]->transform().Position(), glm::vec3(3, 1, 0));
    PilotOf(player).SetPosition({6, 3, 0});
    Frame();
    EXPECT_EQ(system->_smoke[0]->transform().Position(), glm::vec3(6, 2, 0));
}

struct Emoji : TwoMachinesFixture, ::testing::Test {
    engine::GameObject* templates = engine::GameObject::Create("Templates");
    Velkor::ShowEnemieEmojiSystem* system = System<Velkor::ShowEnemieEmojiSystem>();
    // The faces are told apart by pointer, so their size and pixels do not matter.
    std::shared_ptr<engine::Texture2D> sad = std::make_shared<engine::Texture2D>(2, 2);
    std::shared_ptr<engine::Texture2D> cross = std::make_shared<engine::Texture2D>(2, 2);
    std::shared_ptr<engine::Texture2D> grin = std::make_shared<engine::Texture2D>(2, 2);

    Emoji() {
        // Switched off before anything is put under it, so the template bubble is never active in
        // the scene itself.
        templates->SetActive(false);
        // Shown() walks this same nesting, Bubble, Frame, Face, by first child; change one and the
        // other must follow.
        engine::GameObject* bubble = engine::GameObject::Create("Bubble", &templates->transform());
        engine::GameObject* frame = engine::GameObject::Create("Frame", &bubble->transform());
        engine::GameObject* face = engine::GameObject::Create("Face", &frame->transform());
        face->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateQuad());
        system->_emojePrefab = bubble;
        system->_enemieLoseEmojis = {sad, cross};
        system->_enemieWinEmojis = {grin};
    }
    // The face on the enemy pilot's bubble, or null when it has none. The name is matched by its
    // beginning, so a copy with a suffix still counts. The first match wins, so a bubble left from
    // an earlier call would hide a newer one.
    std::shared_ptr<engine::Texture2D> Shown() const {
        engine::Transform& pilot = PilotOf(enemie);
        for (engine::Transform* child : pilot.Children())
            if (child->gameObject()->Name().starts_with("Bubble"))
                return child->GetChild(0)
                    ->GetChild(0)
                    ->gameObject()
                    ->GetComponent<engine::MeshRenderer>()
                    ->material()
                    ->mainTexture();
        return nullptr;
    }
};

TEST_F(Emoji, TheEnemyLooksBeatenWhenThePlayerWins) {
    level->win = true;
    system->OnInit();
    const auto shown = Shown();
    // The choice between the two losing faces is random, so either is right here.
    EXPECT_TRUE(shown == sad || shown == cross);
}

TEST_F(Emoji, TheEnemyLooksPleasedWhenThePlayerLoses) {
    level->win = false;
    system->OnInit();
    EXPECT_EQ(Shown(), grin);
}

TEST_F(Emoji, BothLosingFacesAreChosen) {
    level->win = true;
    bool seen[2] = {false, false};
    // If both faces are equally likely, 40 draws miss one of them about twice in 10^12 runs.
    for (int i = 0; i < 40; ++i) {
        system->OnInit();
        const auto shown = Shown();
        seen[0] = seen[0] || shown == sad;
        seen[1] = seen[1] || shown == cross;
        for (engine::Transform* child : PilotOf(enemie).Children())
            engine::DestroyImmediate(child->gameObject());
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// Whether the pixel `dx`, `dy` from the centre of a generated ring is painted.
bool Painted(const engine::Texture2D& t, int dx, int dy) {
    // The index of the centre in an odd width: 350 for 701, 50 for 101. It serves both axes
    // because the texture is square, and offsets must stay within plus or minus this value.
    const int a = (t.Width() - 1) / 2;
    return t.GetPixel(a + dx, a + dy).a > 0.5f;
}

TEST(WaveTexture, AnEvenWidthGetsACentrePixelAndTheHoleIsAFractionOfIt) {
    int hole = 0;
    const auto t = WaveVFXComponent::Generate(700, 0.5f, 0, 360, engine::colors::kRed, &hole);
    EXPECT_EQ(t->Width(), 701);
    EXPECT_EQ(t->Height(), 701);
    // The hole is reported as a width, not a radius: 350 across makes an inner radius of 175, so
    // 174 is empty and 175 painted. The outer radius is (701 - 1) / 2 = 350.
    EXPECT_EQ(hole, 350);
    // The ring covers radii 175 to 350, every way round.
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(Painted(*t, 174 * dx, 174 * dy));
        EXPECT_TRUE(Painted(*t, 175 * dx, 175 * dy));
        EXPECT_TRUE(Painted(*t, 350 * dx, 350 * dy));
    }
    EXPECT_FALSE(Painted(*t, 0, 0));
    // The distance is 250 * sqrt(2), about 354, just past 350.
    EXPECT_FALSE(Painted(*t, 250, 250)) << "a corner, beyond the outer radius";
    EXPECT_EQ(t->GetPixel(350 + 200, 350), engine::colors::kRed);
}

TEST(WaveTexture, AnArcOfAngles0To180FillsTheLowerHalf) {
    const auto t = WaveVFXComponent::Generate(101, 0.2f, 0, 180, engine::colors::kWhite);
    // Every probe lies 30 from the centre, inside the ring: the hole is about 20 across, so the
    // ring runs from radius 10 to 50. Only the angle decides whether a probe is painted.
    EXPECT_TRUE(Painted(*t, 0, -30));
    EXPECT_FALSE(Painted(*t, 0, 30));
    EXPECT_TRUE(Painted(*t, 30, 0)) << "the centre row, right of the centre, is the arc's end";
    EXPECT_FALSE(Painted(*t, -30, 0));
}

TEST(WaveTexture, SameSettingsSameBytesAndTheComponentUsesItOnItsParticles) {
    const auto a = WaveVFXComponent::Generate(64, 0.3f, 45, 300, engine::colors::kWhite);
    const auto b = WaveVFXComponent::Generate(64, 0.3f, 45, 300, engine::colors::kWhite);
    EXPECT_EQ(a->RawData(), b->RawData());

    engine::Engine engine;
    engine::GameObject* go = engine::GameObject::Create("Wave");
    // The object is inactive while the component is added and set up; otherwise the texture would
    // be made from the default settings.
    go->SetActive(false);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    auto* wave = go->AddComponent<WaveVFXComponent>();
    wave->widthOfTexture = 64;
    wave->holeSize = 0.3f;
    wave->waveStartAngle = 45;
    wave->waveEndAngle = 300;
    EXPECT_EQ(wave->texture, nullptr) << "made when the object first becomes active";
    go->SetActive(true);
    ASSERT_NE(wave->texture, nullptr);
    // The fraction is cut off: 0.3 of 64 is 19.2 and 0.3 of the widened 65 is 19.5, and both give
    // 19.
    EXPECT_EQ(wave->holeWidth, 19);
    // No colour is set on the component, so equal bytes also hold its default colour to white.
    EXPECT_EQ(wave->texture->RawData(), a->RawData());
    EXPECT_EQ(particles->material()->mainTexture(), wave->texture);
}

// A fixed step of 0.1 s lets the tests turn frame counts into time: 20 frames are 2 s.
engine::EngineConfig TenthFrames() {
    engine::EngineConfig c;
    c.frameDelta = 0.1;
    return c;
}

TEST(DecorativeMotions, BobbingReachesTheSquareOfItsDisplacementAndComesBack) {
    engine::Engine engine(TenthFrames());
    engine::GameObject* go = engine::GameObject::Create("Bob");
    // The start is away from zero, so a motion that ignored the starting place would fail the
    // offset and x checks.
    go->transform().SetLocalPosition({1, 2, 3});
    auto* bob = go->AddComponent<Velkor::BounceHitherThither>();
    bob->maxDisplacement = 2.0f;
    // At 0.1 s a frame the phase moves 0.05, so one sweep from 0 to 1 takes 20 frames and the 100
    // frames below make five sweeps.
    bob->speed = 0.5f;
    bob->dir = {0, 1, 0};
    float highest = 0.0f;
    float lowest = 100.0f;
    for (int i = 0; i < 100; ++i) {  // 10 s: the phase goes 0 to 1 and back more than twice
        engine.Frame();
        const float offset = go->transform().LocalPosition().y - 2.0f;
        highest = std::max(highest, offset);
        lowest = std::min(lowest, offset);
        EXPECT_EQ(go->transform().LocalPosition().x, 1.0f);
    }
    // smoothstep(0, 2, t) reaches 2 at t = 1, times the displacement of 2.
    EXPECT_NEAR(highest, 4.0f, 1e-3f);
    EXPECT_NEAR(lowest, 0.0f, 1e-3f);
}

TEST(DecorativeMotions, SpinTurnsAboutTheObjectsOwnAxis) {
    engine::Engine engine(TenthFrames());
    // Both settings must give the same result.
    for (const bool useLocal : {true, false}) {
        SCOPED_TRACE(useLocal);
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        // The two tilts keep the spinner's own axis off the world's and the parent's z: (0, 0, 1)
        // becomes (0, -1, 0) by the child's turn about x, then (1, 0, 0) by the parent's turn
        // about z. A spin about a wrong axis would move it.
        parent->transform().SetEulerAngles({0, 0, 90});
        engine::GameObject* go = engine::GameObject::Create("Spinner", &parent->transform());
        go->transform().SetLocalEulerAngles({90, 0, 0});
        const glm::vec3 ownAxis = go->transform().Rotation() * glm::vec3(0, 0, 1);
        auto* spin = go->AddComponent<Velkor::RotateAroundSelf>();
        spin->rotSpeed = 45.0f;
        spin->axis = {0, 0, 1};
        spin->useLocal = useLocal;
        for (int i = 0; i < 20; ++i) engine.Frame();  // 2 s: 90 degrees
        const glm::quat r = go->transform().Rotation();
        const glm::vec3 axisNow = r * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::distance(axisNow, ownAxis), 0.0f, 1e-4f) << "its own axis stays put";
        // Where the spinner's x axis pointed before the spin, rebuilt from the parent's turn times
        // the child's: (0, 1, 0).
        const glm::vec3 start = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)) *
                                glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                                glm::vec3(1, 0, 0);
        // A dot product of 0 means a right angle. No spin or a half turn would give 1 here, and
        // the absolute value leaves the direction of the turn open.
        EXPECT_NEAR(std::abs(glm::dot(r * glm::vec3(1, 0, 0), start)), 0.0f, 1e-4f)
            << "a quarter turn moves its x axis square to where it was";
        // Takes the spinner with it, so the next pass starts without the old pair.
        engine::DestroyImmediate(parent);
    }
}

}  // namespace
