// Skins on the player's side of the real game scene: the equipped ball skin on the pool (and on
// a ball taken after a later equip), the player's bullets and the splash; the pilot skin's
// model on the pilot; the enemies untouched; and the announcement of an item without a look.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Api.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/signals/SignalRegistry.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/battle/ShootingSystem.h"
#include "game/catalogue/EquipmentManager.h"
#include "game/catalogue/ShopCatalogue.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/ShopCallBacks.h"
#include "game/framework/SplashComponent.h"
#include "game/framework/VFXPoolSystem.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/PlaneComponent.h"
#include "game/scene/GameScene.h"
#include "game/shop/ApplyEquippedSkinsSystem.h"
#include "game/shop/SelectBallSkinSystem.h"
#include "tests/GameSceneHarness.h"
#include "tests/game_scene/TempFolder.h"

namespace {

using Velkor::Bootstrap;

template <class T>
std::shared_ptr<T> Injected() {
    return Bootstrap::CurrentRecord<T>();
}

// The raw pointer takes no ownership and serves only to compare identity: two balls match when
// they share one material object, not merely when their colours are equal.
const engine::Material* MaterialOf(engine::GameObject* ball) {
    return ball->GetComponent<engine::MeshRenderer>()->sharedMaterial().get();
}

// Reads the colour from the effect's prefab, so no explosion has to be played. An entry of the
// right type whose prefab has no splash is passed over and the search goes on; with no match at
// all the result is the clear colour.
engine::Color SplashColor(const Velkor::VFXPoolSystem& pool, Velkor::EVFXType type) {
    for (const Velkor::VFXData& data : pool.vFXDatas) {
        if (data.Type() != type) continue;
        if (auto* splash = data.Prefab()->GetComponent<Velkor::SplashComponent>())
            return splash->particleSystems.front()->startColor;
    }
    return engine::colors::kClear;
}

// Needs a plane that has a pilot. Enemy planes may lack one, so the enemy loop checks
// characterComponent before calling this.
engine::Color SuitOf(const Velkor::PlaneComponent& plane) {
    return plane.characterComponent->BodyMeshRenderer()->sharedMaterial()->color();
}

// The catalogue is static so that the assets are read on the first call only and it outlives the
// reference handed out. The key must name a pilot item, because a ball item does not hold a
// PilotSkinModel.
const Velkor::PilotSkinModel& PilotLook(const std::string& key) {
    static const Velkor::ShopCatalogue catalogue = Velkor::ShopCatalogue::Load(GAME_ASSETS_DIR);
    return std::get<Velkor::PilotSkinModel>(catalogue.FindItem(key)->ItemObject());
}

TEST(SkinApplication, EquippedSkinsDressThePlayersSideOnlyAndFollowALaterEquip) {
    const std::filesystem::path folder = TempFolderForThisTest("skins");
    std::filesystem::remove_all(folder);
    engine::LogCapture log;
    // A new player who starts wearing two bought skins, as --equip does.
    Velkor::ApplyEquippedSkinsSystem::RequestEquipOnStart("ball_ruby");
    Velkor::ApplyEquippedSkinsSystem::RequestEquipOnStart("pilot_ace");
    {
        engine::EngineConfig config;
        config.dataFolder = folder;
        config.frameDelta = 0.02;
        engine::Engine e(config);
        BootGameScene(e);

        const auto player = Injected<Velkor::PlayerData>();
        const auto game = Injected<Velkor::GameData>();
        ASSERT_TRUE(player && game);
        EXPECT_EQ(player->Equipment, (std::vector<std::string>{"ball_ruby", "pilot_ace"}));
        const auto& looks = *Bootstrap::GetSystem<Velkor::SelectBallSkinSystem>()->looks;
        const auto ruby = looks.BallMaterial("ball_ruby");
        auto* pool = Bootstrap::GetSystem<Velkor::BallsPoolSystem>();
        auto* guns = Bootstrap::GetSystem<Velkor::ShootingSystem>();
        auto* effects = Bootstrap::GetSystem<Velkor::VFXPoolSystem>();
        for (const auto& ball : pool->BallsPoolList())
            EXPECT_EQ(MaterialOf(ball.get()), ruby.get());
        EXPECT_EQ(guns->PlayersBulletMaterial(), ruby);
        EXPECT_NE(guns->enemiesMat, ruby);
        const engine::Color enemySplash =
            SplashColor(*effects, Velkor::EVFXType::EnemieBallExplosion);
        EXPECT_EQ(SplashColor(*effects, Velkor::EVFXType::PlayerBallExplosion), ruby->color());

        // One pilot model, in the bought suit; the enemies keep theirs.
        Velkor::CharacterComponent& pilot = *game->playerPlane->characterComponent;
        EXPECT_EQ(pilot.gameObject()->GetComponentsInChildren<engine::Animator>().size(), 1u);
        EXPECT_EQ(SuitOf(*game->playerPlane), PilotLook("pilot_ace").suit);
        int enemyBalls = 0;
        for (const auto& enemy : game->enemiesPlanes()) {
            if (!enemy) continue;
            if (enemy->characterComponent) {
                EXPECT_NE(SuitOf(*enemy), PilotLook("pilot_ace").suit);
            }
            for (const auto& ball : enemy->ballsComponents) {
                EXPECT_NE(MaterialOf(ball->gameObject()), ruby.get());
                ++enemyBalls;
            }
        }
        EXPECT_GT(enemyBalls, 0);

        // Equipping in the shop re-applies at once: the pool, the bullets and the splash change,
        // and a ball taken from the pool afterwards wears the new skin too.
        engine::GameObject* drawnBefore = pool->GetBall();
        Velkor::EquipmentManager::GetInstance().Equip("ball_ocean", looks.BallSlotKey(), nullptr);
        looks.AnnounceEquipped(game->shopCallBacks, looks.BallSlotKey(), "ball_ocean");
        Velkor::EquipmentManager::GetInstance().Equip("pilot_astro", looks.PilotSlotKey(), nullptr);
        looks.AnnounceEquipped(game->shopCallBacks, looks.PilotSlotKey(), "pilot_astro");
        e.RunFrames(1);
        const auto ocean = looks.BallMaterial("ball_ocean");
        EXPECT_EQ(MaterialOf(drawnBefore), ocean.get());
        EXPECT_EQ(MaterialOf(pool->GetBall()), ocean.get());
        EXPECT_EQ(guns->PlayersBulletMaterial(), ocean);
        EXPECT_EQ(SplashColor(*effects, Velkor::EVFXType::PlayerBallExplosion), ocean->color());
        EXPECT_EQ(SplashColor(*effects, Velkor::EVFXType::EnemieBallExplosion), enemySplash);
        EXPECT_EQ(pilot.gameObject()->GetComponentsInChildren<engine::Animator>().size(), 1u);
        EXPECT_EQ(SuitOf(*game->playerPlane), PilotLook("pilot_astro").suit);
        for (const auto& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    }
    engine::SignalRegistry::Shared().RemoveAllListeners();
    std::filesystem::remove_all(folder);
}

// An announcement of an item without a look of its slot's kind (a key from another catalogue, a
// pilot key for the ball slot) raises nothing and says so, instead of dressing a stranger.
TEST(SkinApplication, AnItemWithoutALookOfItsSlotRaisesNothing) {
    // No scene is loaded: the looks are filled by hand with one ball and one pilot, and two
    // listeners record what gets raised.
    engine::Engine e;
    Velkor::SkinLooks looks("BallSkins", "PilotSkins");
    const auto material = std::make_shared<engine::Material>();
    engine::GameObject* model = engine::GameObject::Create("Model");
    looks.AddBallMaterial("ball", material);
    looks.AddPilotModel("pilot", model);
    Velkor::ShopCallBacks callBacks;
    engine::Material* ball = nullptr;
    engine::GameObject* pilot = nullptr;
    callBacks.OnBallSkinChagnge.Add([&](engine::Material* m) { ball = m; });
    callBacks.OnCharacterSkinChagnge.Add([&](engine::GameObject* m) { pilot = m; });
    struct Case {
        const char* slot;
        const char* item;
        bool ballRaised, pilotRaised;
    };
    // The third and fourth rows use keys that are registered, but for the other slot; "gone" is
    // registered nowhere.
    const Case cases[] = {{"BallSkins", "ball", true, false},
                          {"PilotSkins", "pilot", false, true},
                          {"BallSkins", "pilot", false, false},
                          {"PilotSkins", "ball", false, false},
                          {"BallSkins", "gone", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + " " + c.item);
        // A fresh capture for each case, so the warning count starts from zero.
        engine::LogCapture log;
        // Both are cleared first, or the material raised by the first row would still be in ball
        // at the third, where null is expected.
        ball = nullptr;
        pilot = nullptr;
        looks.AnnounceEquipped(callBacks, c.slot, c.item);
        EXPECT_EQ(ball, c.ballRaised ? material.get() : nullptr);
        EXPECT_EQ(pilot, c.pilotRaised ? model : nullptr);
        // The condition covers both flags: either one raised means 0 warnings, neither means
        // exactly 1.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.ballRaised || c.pilotRaised ? 0 : 1);
    }
}

// The colour property lookup: a listed shader gives its name, any other "_BaseColor"; a shader
// listed twice stops the scene.
TEST(SkinApplication, ColourPropertyLookup) {
    // Supplies the game data itself, so OnInit can be called directly without the real scene's
    // start-up.
    class Probe : public Velkor::SelectBallSkinSystem {
    public:
        Probe() { game = std::make_shared<Velkor::GameData>(); }
    };
    engine::Engine e;
    auto* system = engine::GameObject::Create("Skins")->AddComponent<Probe>();
    system->shaderColorProperties = {{engine::ShaderKind::Particles, "_TintColor"}};
    system->OnInit();
    EXPECT_EQ(system->GetColorPropertyName(engine::Material(engine::ShaderKind::Particles)),
              "_TintColor");
    EXPECT_EQ(system->GetColorPropertyName(engine::Material(engine::ShaderKind::Lit)),
              "_BaseColor");
    // The same shader under a second name leaves the lookup ambiguous. The list is checked in
    // OnInit, so it has to run again for the throw.
    system->shaderColorProperties.push_back({engine::ShaderKind::Particles, "_Color"});
    EXPECT_THROW(system->OnInit(), Velkor::ConfigurationError);
}

}  // namespace
