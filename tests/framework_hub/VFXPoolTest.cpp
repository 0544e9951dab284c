/*
 * Exercises the pool that plays visual effects from rings of ready-made copies. A spawn raised on
 * the event hub makes the pool take the copy at the front of that kind's ring, place it, restart
 * it and move it to the back. The fixture builds two templates first, then loads a scene with the
 * hub, and each test adds a pool, which needs the hub when it initialises. Further tests cover
 * recolouring the splash template and a set of effects played together.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/EventManager.h"
#include "game/framework/SplashComponent.h"
#include "game/framework/VFXPoolSystem.h"
#include "game/framework/VFXSpawn.h"

using engine::GameObject;
using engine::ParticleSystem;
using Velkor::EventManager;
using Velkor::EVFXType;
using Velkor::VFXData;
using Velkor::VFXPoolSystem;

namespace {

constexpr int kBurst = 6;

// A one-shot burst like the game's effects, with a second layer on a child.
void MakeBurst(ParticleSystem& ps) {
    ps.looping = false;
    ps.duration = 1.0f;
    ps.rateOverTime = 0.0f;
    ps.bursts = {{0.0f, kBurst}};
    // Particles live for 2 s, and with no speed and no radius they stay where they were emitted. A
    // particle's position therefore tells where its burst was started, and none expires within the
    // few frames a test runs.
    ps.startLifetime = {2.0f, 2.0f};
    ps.startSpeed = {0.0f, 0.0f};
    ps.radius = 0.0f;
}

GameObject* MakeTemplate(const std::string& path) {
    GameObject* root = engine::Resources::CreateTemplate(path);
    MakeBurst(*root->AddComponent<ParticleSystem>());
    // The second layer is the root's first child, which is where the fixture's Layer() looks for
    // it.
    GameObject* layer = GameObject::Create("Layer", &root->transform());
    MakeBurst(*layer->AddComponent<ParticleSystem>());
    return root;
}

class Pool : public ::testing::Test {
protected:
    engine::Engine engine;
    GameObject* burst = nullptr;
    GameObject* other = nullptr;

    void SetUp() override {
        // Templates are resources and not part of the scene, so they stay valid across the scene
        // loads that some tests make.
        burst = MakeTemplate("Effects/TestBurst");
        other = MakeTemplate("Effects/TestOther");
        engine.Scenes().Register(0, [](engine::Scene&) {
            GameObject::Create("EventManager")->AddComponent<EventManager>();
        });
        engine.LoadSceneNow(0);
    }

    VFXPoolSystem& MakePool(std::vector<VFXData> datas) {
        auto* pool = GameObject::Create("VFXPool")->AddComponent<VFXPoolSystem>();
        // The entries go in before OnInit, which builds the rings from them. The pool belongs to
        // its scene object, so the returned reference is good until that object is destroyed or
        // the scene is replaced.
        pool->vFXDatas = std::move(datas);
        pool->OnInit();
        return *pool;
    }
    static engine::Transform& Target(glm::vec3 position) {
        GameObject* go = GameObject::Create("Target");
        go->transform().SetPosition(position);
        return go->transform();
    }
    static void Spawn(engine::Transform& at, EVFXType type, bool contact = false) {
        EventManager::Instance()->SpawnVFX(&at, type, contact);
    }
    static ParticleSystem* Layer(ParticleSystem& root) {
        return root.gameObject()
            ->transform()
            .GetChild(0)
            ->gameObject()
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(Pool, InitMakesSwitchedOffCopiesUnderTheHolder) {
    VFXPoolSystem& pool =
        MakePool({{burst, EVFXType::Explosion, 3}, {other, EVFXType::PlayerHit, 2}});
    ASSERT_NE(pool.VfxParent(), nullptr);
    EXPECT_EQ(pool.VfxParent()->gameObject()->Name(), "VFX");
    EXPECT_EQ(pool.Rings().at(EVFXType::Explosion).size(), 3u);
    EXPECT_EQ(pool.Rings().at(EVFXType::PlayerHit).size(), 2u);
    for (const auto& [type, ring] : pool.Rings()) {
        for (const auto& effect : ring) {
            ASSERT_TRUE(effect);
            // Copies wait switched off, so an unused one neither shows nor plays.
            EXPECT_FALSE(effect->gameObject()->ActiveSelf());
            EXPECT_EQ(effect->transform().Parent(), pool.VfxParent());
            EXPECT_FALSE(effect->gameObject()->IsTemplate());
        }
    }
}

TEST_F(Pool, AFourthSpawnOnARingOfThreeRestartsTheFirstCopyAtTheNewPlace) {
    VFXPoolSystem& pool = MakePool({{burst, EVFXType::EnemieBallExplosion, 3}});
    // A copy of the ring, not a reference: the pool reorders its own ring at each spawn, while
    // this one keeps the starting order, so ring[0] stays the first copy.
    const auto ring = pool.Rings().at(EVFXType::EnemieBallExplosion);
    // Spawns one to three take copies 0, 1 and 2, and the fourth comes round to copy 0, which
    // moves from x = 1 to y = 5.
    const std::vector<glm::vec3> places{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 5, 0}};
    for (const glm::vec3& place : places) {
        Spawn(Target(place), EVFXType::EnemieBallExplosion);
        engine.RunFrames(3);
    }
    ParticleSystem& first = *ring[0];
    EXPECT_EQ(first.transform().Position(), places[3]);
    EXPECT_EQ(ring[1]->transform().Position(), places[1]);
    EXPECT_EQ(ring[2]->transform().Position(), places[2]);
    // Restarted, not resumed: one fresh burst of both layers, all at the new place, three frames
    // old.
    for (ParticleSystem* system : {&first, Layer(first)}) {
        EXPECT_TRUE(system->gameObject()->ActiveInHierarchy());
        ASSERT_EQ(system->ParticleCount(), kBurst);
        for (const auto& p : system->Particles()) {
            EXPECT_EQ(p.position, places[3]);
            // The last spawn is followed by three frames, so the age is 0.05 s. Particles of the
            // first burst would be twelve frames old, 0.2 s, and would raise the count from 6 to
            // 12.
            EXPECT_NEAR(p.age, 3.0f / 60.0f, 1e-4f);
        }
    }
    EXPECT_EQ(pool.Rings().at(EVFXType::EnemieBallExplosion).back(), ring[0])
        << "the copy just used waits at the back";
}

TEST_F(Pool, ACopyThatIsStillPlayingIsTakenWhenItsTurnComes) {
    // With a single copy each spawn has to take the same one, and its 2 s particles are still
    // alive two frames later.
    VFXPoolSystem& pool = MakePool({{burst, EVFXType::PlayerHit, 1}});
    ParticleSystem& only = *pool.Rings().at(EVFXType::PlayerHit).front();
    Spawn(Target({1, 1, 0}), EVFXType::PlayerHit);
    engine.RunFrames(2);
    Spawn(Target({-4, 2, 0}), EVFXType::PlayerHit);
    EXPECT_EQ(only.transform().Position(), glm::vec3(-4, 2, 0));
    EXPECT_EQ(only.ParticleCount(), kBurst) << "the old burst is cleared, not added to";
    EXPECT_TRUE(only.IsPlaying());
}

TEST_F(Pool, AnAttachedSpawnFollowsItsParentAndItsReuseMovesItBackUnderTheHolder) {
    VFXPoolSystem& pool = MakePool({{burst, EVFXType::PlayerBallExplosion, 1}});
    ParticleSystem& effect = *pool.Rings().at(EVFXType::PlayerBallExplosion).front();
    engine::Transform& ball = Target({2, 3, 0});
    Spawn(ball, EVFXType::PlayerBallExplosion, true);
    EXPECT_EQ(effect.transform().Parent(), &ball);
    // Only the ball is moved, so the copy can arrive at the new place just by being its child.
    ball.SetPosition({5, -1, 0});
    engine.Frame();
    EXPECT_EQ(effect.transform().Position(), glm::vec3(5, -1, 0));

    engine::Transform& elsewhere = Target({-3, 0, 0});
    Spawn(elsewhere, EVFXType::PlayerBallExplosion, false);
    EXPECT_EQ(effect.transform().Parent(), pool.VfxParent());
    EXPECT_EQ(effect.transform().Position(), glm::vec3(-3, 0, 0));
    // A copy still attached would be dragged along here, so the unchanged position shows that the
    // link to the ball is gone.
    ball.SetPosition({9, 9, 0});
    EXPECT_EQ(effect.transform().Position(), glm::vec3(-3, 0, 0));

    Spawn(ball, EVFXType::PlayerBallExplosion, true);
    EXPECT_EQ(effect.transform().Parent(), &ball) << "or under the new parent";
}

// Regression: a copy attached to a ball went with the ball when it was destroyed, and the next
// spawn of that kind used the dead copy.
TEST_F(Pool, ACopyDestroyedWithItsParentIsReplacedByAFreshOne) {
    VFXPoolSystem& pool = MakePool({{burst, EVFXType::EnemieHit, 2}});
    engine::Transform& ball = Target({1, 0, 0});
    Spawn(ball, EVFXType::EnemieHit, true);
    // The destruction is completed by the frame that follows, and the attached copy goes with the
    // ball because it is its child.
    engine::Destroy(ball.gameObject());
    engine.Frame();
    // A reference this time, so that the replacement made by a later spawn is seen in the same
    // variable.
    const auto& ring = pool.Rings().at(EVFXType::EnemieHit);
    EXPECT_FALSE(ring.back()) << "the attached copy went with its parent";

    // The dead copy was used last and waits at the back, so this spawn takes the other one and
    // brings the dead one to the front.
    Spawn(Target({0, 1, 0}), EVFXType::EnemieHit);  // the other copy
    Spawn(Target({0, 2, 0}), EVFXType::EnemieHit);  // the dead one's turn
    ASSERT_EQ(ring.size(), 2u);
    ASSERT_TRUE(ring.back());
    ParticleSystem& fresh = *ring.back();
    EXPECT_EQ(fresh.transform().Parent(), pool.VfxParent());
    EXPECT_EQ(fresh.transform().Position(), glm::vec3(0, 2, 0));
    EXPECT_TRUE(fresh.IsPlaying());
    // The replacement is a full copy of the template, child layer included.
    EXPECT_EQ(Layer(fresh)->ParticleCount(), kBurst);
}

TEST_F(Pool, SpawnsOfAKindWithoutARingOrWithoutAPlaceAreIgnored) {
    engine::LogCapture log;
    VFXPoolSystem& pool = MakePool({{burst, EVFXType::Explosion, 1}});
    ParticleSystem& effect = *pool.Rings().at(EVFXType::Explosion).front();
    Spawn(Target({1, 0, 0}), EVFXType::PlayerHit);
    EventManager::Instance()->SpawnVFX(nullptr, EVFXType::Explosion, true);
    engine.Frame();
    EXPECT_FALSE(effect.gameObject()->ActiveSelf());
    // Asking for a kind without a ring must not leave an empty ring behind.
    EXPECT_EQ(pool.Rings().count(EVFXType::PlayerHit), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(Pool, TwoEntriesOfOneKindAreADuplicateKey) {
    // The exception is caught by hand because its text is checked as well as its type.
    try {
        MakePool({{burst, EVFXType::Explosion, 1}, {other, EVFXType::Explosion, 1}});
        FAIL() << "no error";
    } catch (const Velkor::ConfigurationError& e) {
        EXPECT_STREQ(e.what(), "Duplicate key 'Explosion' in the effect rings");
    }
}

TEST_F(Pool, EnteringTheStateAgainKeepsOneRingAndOneHandler) {
    VFXPoolSystem& pool = MakePool({{burst, EVFXType::Explosion, 2}});
    const auto ring = pool.Rings().at(EVFXType::Explosion);
    // A second OnInit must reuse the rings and the subscription. With a second set of copies the
    // comparison below would fail, and with a second handler one spawn would switch on both
    // copies.
    pool.OnInit();
    EXPECT_EQ(pool.Rings().at(EVFXType::Explosion), ring);
    EXPECT_EQ(EventManager::Instance()->OnSpawnVFX.Count(), 1u);
    Spawn(Target({1, 0, 0}), EVFXType::Explosion);
    EXPECT_TRUE(ring[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(ring[1]->gameObject()->ActiveSelf()) << "one spawn takes one copy";
}

TEST_F(Pool, AHubThatOutlivesThePoolRaisesHarmlessly) {
    VFXPoolSystem& pool = MakePool({{burst, EVFXType::Explosion, 1}});
    // The hub stays in the scene while the pool goes. A handler left on the hub would call into
    // the destroyed pool at the next spawn.
    engine::Destroy(pool.gameObject());
    engine.Frame();
    Spawn(Target({1, 0, 0}), EVFXType::Explosion);
}

TEST_F(Pool, SplashColourChangesTheTemplateNotTheCopiesAlreadyMade) {
    auto* splash = burst->AddComponent<Velkor::SplashComponent>();
    ParticleSystem* drops = burst->GetComponent<ParticleSystem>();
    ParticleSystem* mist = Layer(*drops);
    // The component lists the systems to recolour, here the root and its child layer, so both have
    // to change.
    splash->particleSystems = {drops, mist};
    const engine::Color red{1, 0, 0, 1};
    const std::vector<VFXData> datas{{burst, EVFXType::PlayerBallExplosion, 2},
                                     {other, EVFXType::Explosion, 1}};
    VFXPoolSystem& pool = MakePool(datas);
    pool.SetSplashColor(red);
    EXPECT_EQ(drops->startColor, red);
    // The start colour is a range with two ends. Both ends are set, or particles would vary
    // between red and the old colour.
    EXPECT_EQ(mist->startColor2, red);
    EXPECT_EQ(other->GetComponent<ParticleSystem>()->startColor, engine::colors::kWhite)
        << "only the first entry's template is the splash";
    for (const auto& copy : pool.Rings().at(EVFXType::PlayerBallExplosion)) {
        EXPECT_EQ(copy->startColor, engine::colors::kWhite);
        EXPECT_EQ(Layer(*copy)->startColor, engine::colors::kWhite);
    }

    // The next scene load makes its copies from the recoloured template.
    engine::SceneManager::LoadScene(0);
    engine.Frame();
    VFXPoolSystem& next = MakePool(datas);
    // The front copy is the one the spawn below will take, and the reference stays with it after
    // it has moved to the back.
    ParticleSystem& copy = *next.Rings().at(EVFXType::PlayerBallExplosion).front();
    EXPECT_EQ(copy.startColor, red);
    EXPECT_EQ(Layer(copy)->startColor2, red);
    Spawn(Target({0, 0, 0}), EVFXType::PlayerBallExplosion);
    // A burst with time 0 is emitted as soon as the spawn plays it, so the particles can be read
    // without running a frame.
    for (const auto& p : copy.Particles()) EXPECT_EQ(p.color, red);
}

TEST_F(Pool, SetSplashColourWithoutASplashDoesNothing) {
    VFXPoolSystem& pool = MakePool({{burst, EVFXType::Explosion, 1}});
    pool.SetSplashColor({1, 0, 0, 1});
    EXPECT_EQ(burst->GetComponent<ParticleSystem>()->startColor, engine::colors::kWhite);
    // With no entries there is no first template to look at, and the call must cope with that too.
    MakePool({}).SetSplashColor({1, 0, 0, 1});
}

TEST_F(Pool, SpawnSetStopsAtStartAndPlaysTogether) {
    auto* group = GameObject::Create("Celebration")->AddComponent<Velkor::VFXSpawn>();
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 2; ++i) {
        GameObject* fx = engine::Instantiate(*burst);
        ParticleSystem* root = fx->GetComponent<ParticleSystem>();
        root->looping = true;  // plays on its own start unless stopped
        systems.push_back(root);
        systems.push_back(Layer(*root));
        // The set is filled before the first frame, so the objects are already listed when its
        // start runs.
        group->spawnedObejcts.push_back(fx);
    }
    group->spawnedObejcts.push_back(nullptr);  // a slot left empty in the scene
    // These frames let the objects start. The looping roots would be playing by now if the set had
    // not stopped them.
    engine.RunFrames(2);
    for (ParticleSystem* s : systems) {
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_EQ(s->ParticleCount(), 0);
    }
    group->PlayVFX();
    engine.Frame();
    for (ParticleSystem* s : systems) {
        EXPECT_TRUE(s->IsPlaying());
        // The rate is zero and a cycle lasts 1 s, so one frame after the start each system holds
        // exactly its first burst.
        EXPECT_EQ(s->ParticleCount(), kBurst);
    }
}

}  // namespace
