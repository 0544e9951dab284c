// The key of every second level: placed only on odd completed counts and only until found,
// collected once by the player's hull, saved once, and never counted by a refresh of the
// pictures; a record with more keys than slots shows them all filled and keeps them.

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/SpriteFactory.h"
#include "game/framework/AssetError.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/JsonFieldReader.h"
#include "game/framework/PlayerData.h"
#include "game/framework/PlayerDataJson.h"
#include "game/rewards/ActivateKeySystem.h"
#include "game/rewards/SpawnRandomKeySystem.h"
#include "game/scene/KeysData.h"
#include "tests/assembly/AssemblyFixture.h"

namespace {

using Velkor::ActivateKeySystem;
using Velkor::SpawnRandomKeySystem;

constexpr glm::vec3 kKeyAt{5.0f, 0.0f, 0.0f};
constexpr int kSlots = 3;

class KeysTest : public AssemblyTest {
protected:
    KeysTest() {
        Velkor::Bootstrap::systems.clear();
        Velkor::Bootstrap::OnSaveEvent.Add([this] { ++saves; }, this);
        engine::Transform& canvas = engine::GameObject::Create("Counter")->transform();
        for (int i = 0; i < kSlots; ++i) {
            slots.push_back(engine::GameObject::Create("Slot", &canvas)
                                ->AddComponent<engine::ui::RectTransform>()
                                ->gameObject()
                                ->AddComponent<engine::ui::Image>());
        }
        point = &engine::GameObject::Create("Point")->transform();
        point->SetPosition(kKeyAt);
    }
    ~KeysTest() override {
        Velkor::Bootstrap::OnSaveEvent.RemoveOwner(this);
        Velkor::Bootstrap::systems.clear();
    }

    template <class T>
    T* KeySystem(const char* name) {
        T* system = AddSystem<T>(name);
        system->CollectSlots().Offer(player);
        Velkor::Bootstrap::systems.emplace_back(system);
        return system;
    }

    /// The key template: a picture, a glow and a burst, as the scene makes it.
    engine::GameObject* KeyTemplate() {
        engine::GameObject* key = engine::Resources::CreateTemplate("Test/Key");
        auto* component = key->AddComponent<Velkor::KeyComponent>();
        component->spriteRenderer = engine::GameObject::Create("Picture", &key->transform());
        component->glowVFX = engine::GameObject::Create("Glow", &key->transform())
                                 ->AddComponent<engine::ParticleSystem>();
        auto* burst = engine::GameObject::Create("Burst", &key->transform())
                          ->AddComponent<engine::ParticleSystem>();
        burst->playOnAwake = false;
        component->activateVFX = burst;
        return key;
    }

    /// Both systems wired to one counter, the watcher's OnInit first: that order is the one in
    /// which a refresh raising the collected-key event would count a key.
    void StartLevel() {
        watcher = KeySystem<ActivateKeySystem>("Watcher");
        watcher->_playerBallLayer = 1 << kBallLayer;
        watcher->tuning._checkBallRadius = 1.0f;
        watcher->_activeKey = hasKey;
        watcher->_deactiveKey = noKey;
        placer = KeySystem<SpawnRandomKeySystem>("Placer");
        placer->_keyPrefab = KeyTemplate();
        level->levelPlan.emplace().key = {keyLiesHere, point->Position()};
        placer->hasKey = hasKey;
        placer->noKey = noKey;
        for (engine::ui::Image* slot : slots) {
            watcher->_keys.emplace_back(slot);
            placer->keysImages.emplace_back(slot);
        }
        watcher->OnInit();
        placer->OnInit();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrames(1);
            watcher->OnFixedUpdate();
        }
    }

    int Filled() const {
        int filled = 0;
        for (engine::ui::Image* slot : slots) filled += slot->GetSprite() == hasKey ? 1 : 0;
        return filled;
    }

    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    std::vector<engine::ui::Image*> slots;
    engine::Transform* point = nullptr;
    bool keyLiesHere = true;  // the level's plan puts a key at `point`
    engine::ui::SpriteRef hasKey = engine::ui::SpriteFactory::Circle(8);
    engine::ui::SpriteRef noKey = engine::ui::SpriteFactory::Ring(8, 2);
    ActivateKeySystem* watcher = nullptr;
    SpawnRandomKeySystem* placer = nullptr;
    int saves = 0;
};

// No ball comes near: whether a key is placed depends on the level's plan and on the key of
// this level being found already; the pictures show what is owned; nothing is ever counted.
TEST_F(KeysTest, AKeyWaitsWhereThePlanPutsOneUntilFoundAndARefreshCountsNothing) {
    struct Case {
        bool keyLiesHere;
        int found, banked;
        bool placed;
        int filled;
    };
    const Case cases[] = {
        {false, 0, 0, false, 0}, {true, 0, 0, true, 0}, {true, 1, 0, false, 1},
        {false, 0, 2, false, 2}, {true, 0, 1, true, 1}, {true, 1, 1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.keyLiesHere << ", found " << c.found);
        keyLiesHere = c.keyLiesHere;
        player->LevelRewardInfo.KeysCount = c.found;
        player->rewardInfo.KeysCount = c.banked;
        engine::LogCapture log;
        StartLevel();
        Steps(5);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "Keys already recieved on the level: " + std::to_string(c.found)));
        EXPECT_EQ(static_cast<bool>(placer->spawnedKey), c.placed);
        EXPECT_EQ(static_cast<bool>(watcher->keyComponent), c.placed);
        EXPECT_EQ(Filled(), c.filled);
        EXPECT_EQ(player->LevelRewardInfo.KeysCount, c.found);
        EXPECT_EQ(saves, 0);
        if (placer->spawnedKey) engine::Destroy(placer->spawnedKey.get());
        engine::Destroy(watcher->gameObject());
        engine::Destroy(placer->gameObject());
        engine.RunFrames(1);
        Velkor::Bootstrap::systems.clear();
        level->OnKeyActivate.Clear();
    }
}

// Three of the hull's balls touch the key at once, one only with its rim; an enemy's ball
// touched it before. The key is counted, saved and shown once.
TEST_F(KeysTest, TheHullCollectsTheKeyOnceAndItIsSavedOnce) {
    Velkor::PlaneComponent& hull = Plane(0);
    Velkor::PlaneComponent& enemy = Plane(1);
    level->playerPlane = &hull;
    player->completedLevelCount = 1;
    player->rewardInfo.KeysCount = 1;
    StartLevel();
    Velkor::KeyComponent* key = watcher->keyComponent.get();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->transform().Position(), kKeyAt);

    Ball(enemy, kKeyAt);
    Steps(5);
    EXPECT_EQ(player->LevelRewardInfo.KeysCount, 0);

    // Ball colliders have radius 0.25: centre 1.2 away, rim 0.95 away.
    for (const glm::vec3 offset :
         {glm::vec3(0.3f, 0, 0), glm::vec3(-0.3f, 0, 0), glm::vec3(0, 1.2f, 0)})
        Ball(hull, kKeyAt + offset);
    Steps(10);
    watcher->Activate();
    EXPECT_EQ(player->LevelRewardInfo.KeysCount, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(key->wasActivated);
    EXPECT_FALSE(key->spriteRenderer->ActiveSelf());
    EXPECT_FALSE(key->glowVFX->IsPlaying());
    EXPECT_TRUE(key->activateVFX->IsPlaying());
    EXPECT_EQ(Filled(), 2);
}

// Only the rim of a ball inside the radius counts too; one ball is enough.
TEST_F(KeysTest, ABallWhoseRimReachesTheRadiusCollectsTheKey) {
    Velkor::PlaneComponent& hull = Plane(0);
    level->playerPlane = &hull;
    player->completedLevelCount = 1;
    StartLevel();
    Ball(hull, kKeyAt + glm::vec3(0, 1.2f, 0));
    Steps(3);
    EXPECT_EQ(player->LevelRewardInfo.KeysCount, 1);
}

// A saved record with seven banked keys: every slot is filled, the extra keys stay banked, and a
// warning says why the counter cannot show them.
TEST_F(KeysTest, MoreKeysThanSlotsInASavedRecordFillEverySlotAndAreKept) {
    Velkor::JsonFieldReader reader;
    Velkor::FromSavedJson(
        nlohmann::ordered_json::parse(R"({"completedLevelCount":3,"rewardInfo":{"KeysCount":7},)"
                                      R"("LevelRewardInfo":{"KeysCount":1}})"),
        *player, reader);
    engine::LogCapture log;
    StartLevel();
    Steps(3);
    EXPECT_EQ(Filled(), kSlots);
    EXPECT_FALSE(placer->spawnedKey);
    EXPECT_EQ(player->rewardInfo.KeysCount, 7);
    EXPECT_EQ(player->LevelRewardInfo.KeysCount, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Keys owned: 8, more than the 3 slots"));
}

TEST(KeysData, ABadFieldNamesTheFileAndTheField) {
    const char* const cases[][2] = {
        {R"({"position":[0,0],"checkBallRadius":1,"size":1,"color":"#FFFFFF",)"
         R"("timeForShowingCounter":2,"slots":3,"glow":{},"burst":{}})",
         "position"},
        {R"({"position":[0,0,0],"checkBallRadius":-1,"size":1,"color":"#FFFFFF",)"
         R"("timeForShowingCounter":2,"slots":3,"glow":{},"burst":{}})",
         "checkBallRadius"},
        {R"({"position":[0,0,0],"checkBallRadius":1,"size":1,"color":"#FFFFFF",)"
         R"("timeForShowingCounter":2,"slots":0,"glow":{},"burst":{}})",
         "slots"},
    };
    for (const auto& [text, field] : cases) {
        try {
            (void)Velkor::KeysData::Parse(text);
            ADD_FAILURE() << "accepted a bad " << field;
        } catch (const Velkor::AssetError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(Velkor::KeysData::kFile), std::string::npos) << what;
            EXPECT_NE(what.find(field), std::string::npos) << what;
        }
    }
}

}  // namespace
