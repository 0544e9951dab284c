#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/battle/MovingEnemieSystem.h"
#include "game/framework/AssetError.h"
#include "game/framework/AssetLoader.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameData.h"
#include "game/framework/GameStateSetuper.h"
#include "game/framework/GameSystem.h"
#include "game/framework/PlayerData.h"
#include "game/framework/SystemOrderRule.h"
#include "game/framework/UIManager.h"
#include "game/machine/PlaneComponent.h"
#include "game/scene/DrawingSurfaceData.h"
#include "game/scene/GameScene.h"
#include "tests/GameSceneHarness.h"
#include "tests/game_scene/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Velkor::Bootstrap;
using Velkor::EGamestate;

// The game scene from the real assets, over a player's data folder of its own.
class GameSceneTest : public testing::Test {
protected:
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override {
        engine::Screen::SetSize(540, 960);
        fs::remove_all(folder);
    }

    std::unique_ptr<engine::Engine> Start(int width = 540, int height = 960) {
        engine::EngineConfig config;
        config.dataFolder = folder;
        auto e = std::make_unique<engine::Engine>(config);
        BootGameScene(*e, GameSceneBoot().Screen(width, height));
        return e;
    }
    void StoreRecord(const std::string& json) {
        engine::PrefsStore(folder).SetString("saveKey", json);
    }
    std::string StoredRecord() const { return engine::PrefsStore(folder).GetString("saveKey"); }
    static std::shared_ptr<Velkor::PlayerData> Player() {
        return Bootstrap::CurrentRecord<Velkor::PlayerData>();
    }

    const fs::path folder = TempFolderForThisTest("player");
    engine::LogCapture log;
};

// The order rules written beside the state table's entries hold for the table as shipped.
TEST_F(GameSceneTest, TheStateTableKeepsEveryOrderRuleItStates) {
    auto e = Start();
    size_t rules = 0;
    for (const Velkor::GameStateSetuper* state :
         engine::FindObjectsOfType<Velkor::GameStateSetuper>()) {
        std::vector<engine::Component*> systems;
        for (engine::Transform* child : state->transform().Children())
            systems.push_back(child->gameObject()->GetComponent<Velkor::GameSystem>());
        EXPECT_NO_THROW(Velkor::SystemOrderRule::Check(state->Type(), systems, state->OrderRules()))
            << Velkor::ToString(state->Type());
        rules += state->OrderRules().size();
    }
    EXPECT_GE(rules, 25u) << "the rules of the table's order are written as rules";
}

TEST_F(GameSceneTest, StartsInTheDrawingStateWithTheDrawingScreenOpen) {
    auto e = Start();
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);
    auto* screen = Velkor::UIManager::GetUIScreen<Velkor::DrawingUIScreen>();
    EXPECT_TRUE(screen->screen->ActiveSelf());
    // The start button waits until the hull is joined and the details are placed.
    EXPECT_FALSE(screen->StartGameButton()->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The title names the level the player is on: the one after the last completed.
TEST_F(GameSceneTest, TheTitleShowsTheLevelOfThePlayersRecord) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "LEVEL 1"}, {R"({"completedLevelCount":4})", "LEVEL 5"}};
    for (const auto& [record, title] : cases) {
        fs::remove_all(folder);
        if (*record) StoreRecord(record);
        auto e = Start();
        const engine::GameObject* level = engine::GameObject::Find("Level");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetComponent<engine::ui::Text>()->GetText(), title);
    }
}

// Quitting (Esc, closing the window) or switching away raises the application's pause; a change
// made since the last save must be in the stored record afterwards (it used to be lost).
TEST_F(GameSceneTest, ThePauseSavesTheProgress) {
    auto e = Start();
    Player()->completedLevelCount = 3;
    EXPECT_THAT(StoredRecord(), Not(HasSubstr(R"("completedLevelCount":3)")));
    engine::AppLifecycle::Pause();
    EXPECT_THAT(StoredRecord(), HasSubstr(R"("completedLevelCount":3)"));
}

// After the scene is gone its start-up object no longer answers the pause.
TEST_F(GameSceneTest, APauseAfterTheSceneIsGoneSavesNothing) {
    Start().reset();
    EXPECT_NO_THROW(engine::AppLifecycle::Pause());
    EXPECT_TRUE(engine::AppLifecycle::OnPause().Empty());
}

// The surface's face, seen through the main camera, covers the screen's middle area (between
// the ball budget and the detail menu) on a small and a large portrait phone alike.
TEST_F(GameSceneTest, TheSurfaceFillsTheDrawingScreensMiddleArea) {
    const glm::ivec2 sizes[] = {{540, 960}, {1080, 1920}};
    for (const glm::ivec2 size : sizes) {
        SCOPED_TRACE(size.x);
        auto e = Start(size.x, size.y);
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const Velkor::DrawingSurfaceData data = Velkor::DrawingSurfaceData::Load(GAME_ASSETS_DIR);
        const glm::vec3 centre = data.surface.centre;
        const glm::vec2 half = data.surface.size * 0.5f;
        const float face = centre.z - data.surface.thickness * 0.5f;
        const glm::vec3 low =
            camera->WorldToScreenPoint({centre.x - half.x, centre.y - half.y, face});
        const glm::vec3 high =
            camera->WorldToScreenPoint({centre.x + half.x, centre.y + half.y, face});

        auto* field = engine::GameObject::Find("Field")->GetComponent<engine::ui::RectTransform>();
        const auto corners = field->WorldCorners();  // bottom-left first, top-right third
        const float tolerance = 0.02f * static_cast<float>(size.y);
        EXPECT_NEAR(low.x, corners[0].x, tolerance);
        EXPECT_NEAR(low.y, corners[0].y, tolerance);
        EXPECT_NEAR(high.x, corners[2].x, tolerance);
        EXPECT_NEAR(high.y, corners[2].y, tolerance);
    }
}

// A bad scene file stops start-up with a message naming the file and the field.
TEST(GameSceneData, ABadFileStopsStartUpNamingTheFileAndTheField) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* field;
    };
    const Case cases[] = {
        {"scene/drawing_surface.json", R"("size": [10.3, 8.0])", R"("size": [10.3, -8.0])",
         "surface.size"},
        {"scene/drawing_surface.json", R"("layer": 8)", R"("layer": 40)", "surface.layer"},
        {"scene/environment.json", R"("intensity": 1.0)", R"("intensity": "bright")",
         "lights[0].intensity"},
        {"scene/environment.json", R"("density": 0.01)", R"("density": 0.01, "thick": 1)",
         "fog.thick"},
        // Numbers far beyond any scene: a camera lost in the distance, a blinding light.
        {"scene/drawing_surface.json", R"("designResolution": [540, 960])",
         R"("designResolution": [540, 1e30])", "camera.designResolution"},
        {"scene/drawing_surface.json", R"([0.0, 0.0, -16.63])", R"([0.0, 0.0, -1e30])",
         "camera.position"},
        {"scene/drawing_surface.json", R"("thickness": 0.2)", R"("thickness": 1e30)",
         "surface.thickness"},
        {"scene/environment.json", R"("intensity": 1.0)", R"("intensity": 1e30)",
         "lights[0].intensity"},
        {"scene/environment.json", R"("density": 0.01)", R"("density": 1e9)", "fog.density"},
        // The battle's filming and effects.
        {"scene/battle_view.json", R"("closestPos": 16.0)", R"("closestPos": -1)",
         "cameras.closestPos"},
        {"scene/battle_view.json", R"("size": [402, 300])", R"("size": [0, 300])",
         "enemyPreview.size"},
        {"scene/battle_view.json", R"("waveEndAngle": 360.0)",
         R"("waveEndAngle": 10.0,)"
         R"( "waveStart": 1)",
         "wave.waveStart"},
        {"scene/battle_view.json", R"("waveStartAngle": 0.0)", R"("waveStartAngle": 361.0)",
         "wave.waveStartAngle"},
        {"scene/battle_view.json", R"("textureName": "ExplosionWave")",
         R"("textureName": "../Wave")", "wave.textureName"},
        {"scene/battle_view.json", R"("pixels": 128)", R"("pixels": 1e9)", "emoji.pixels"},
        // Values no design means: the camera in front of the battle, a ground turned inside out,
        // nameless machines and catalogues, a machine file that is a folder or no file at all.
        {"scene/battle_view.json", R"("playerAspectFactor": -12.0)", R"("playerAspectFactor": 12)",
         "cameras.playerAspectFactor"},
        {"scene/battle_view.json", R"("playerAspectFactor": -12.0)", R"("playerAspectFactor": 0)",
         "cameras.playerAspectFactor"},
        {"scene/environment_variants.json", R"("size": [1000.0, 30.0, 400.0])",
         R"("size": [1000.0, -30.0, 400.0])", "ground.size"},
        {"scene/environment_variants.json", R"("size": [1000.0, 30.0, 400.0])",
         R"("size": [0, 30.0, 400.0])", "ground.size"},
        {"enemies/level02_dart.json", R"("name": "Dart")", R"("name": "")", "name"},
        {"enemies/level02_dart.json", R"("name": "Dart")", R"("name": "  ")", "name"},
        {"enemies/level02_dart.json", R"("name": "Dart")",
         R"("name": "Dart Dart Dart Dart Dart Dart Dart Dart Dart Dart Dart Dart Dart!")", "name"},
        {"shop/ball_skins.json", R"("DisplayName": "Balls")", R"("DisplayName": "")",
         "DisplayName"},
        {"shop/pilot_skins.json", R"("DisplayName": "Pilots")", R"("DisplayName": " ")",
         "DisplayName"},
        {"enemies/enemies.json", R"("enemy.json")", R"("")", "enemiePrefabs[0]"},
        {"enemies/enemies.json", R"("enemy.json")", R"("../enemies")", "enemiePrefabs[0]"},
        {"enemies/enemies.json", R"("enemy.json")", R"("missing.json")", "enemiePrefabs[0]"},
    };
    const fs::path assets = TempFolderForThisTest("assets");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        fs::remove_all(assets);
        fs::create_directories(assets);
        fs::copy(GAME_ASSETS_DIR, assets, fs::copy_options::recursive);
        std::ifstream in(assets / c.file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        std::ofstream(assets / c.file) << text;

        engine::Engine e;
        try {
            Velkor::RegisterGameScene(e.Scenes(), 0, assets);
            ADD_FAILURE() << "no error";
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), c.file);
            EXPECT_EQ(error.Field(), c.field);
        }
    }
    fs::remove_all(assets);
}

// Regression: an asset file that was a folder stopped start-up with the library's
// "basic_filebuf::underflow error reading the file", and one of endless bytes was read whole.
TEST(GameSceneData, AnAssetFileThatIsAFolderOrTooLargeIsNamedWithTheReason) {
    const fs::path assets = TempFolderForThisTest("assets");
    const fs::path file = assets / "scene" / "drawing_surface.json";
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "too large");
        fs::remove_all(assets);
        fs::create_directories(assets);
        fs::copy(GAME_ASSETS_DIR, assets, fs::copy_options::recursive);
        if (folder) {
            fs::remove(file);
            fs::create_directories(file);
        } else {
            fs::resize_file(file, Velkor::AssetLoader::kMostBytes + 1);  // sparse
        }
        engine::Engine e;
        try {
            Velkor::RegisterGameScene(e.Scenes(), 0, assets);
            ADD_FAILURE() << "no error";
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), file.generic_string());
            EXPECT_EQ(error.Problem(),
                      folder ? "is a folder" : "is larger than 4 MiB, the most it may hold");
        }
    }
    fs::remove_all(assets);
}

}  // namespace

namespace {

// The fight in the shipped scene: the bot builds the machine, the start button is pressed, and
// the finger drags upwards while the enemies fly on their curves.
TEST_F(GameSceneTest, TheFightFliesBothSides) {
    auto e = Start();
    engine::InputModule& input = e->Module<engine::InputModule>();
    input.FeedUi(e->Module<engine::ui::UiEventSystem>());
    auto bot = std::make_shared<Velkor::AutoplayBot>();
    input.SetSource(bot);
    for (int i = 0; i < 3000 && !bot->Finished(); ++i) e->Frame();
    e->RunFrames(10);
    Velkor::UIManager::GetUIScreen<Velkor::DrawingUIScreen>()
        ->StartGameButton()
        ->onClick()
        .Invoke();
    e->RunFrames(2);
    ASSERT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Game);
    const Velkor::PlaneComponent* player = Velkor::EventManager::Instance()
                                               ->playerPlaneTransform->gameObject()
                                               ->GetComponent<Velkor::PlaneComponent>();
    ASSERT_TRUE(player && player->characterComponent);
    const engine::Transform& pilot = player->characterComponent->transform();
    const float startY = pilot.Position().y;

    auto finger = std::make_shared<engine::ScriptedInputSource>();
    const auto now = e->GetClock().FrameCount();
    finger->Press(now + 1, {270, 400}).Move(now + 5, {270, 500});
    input.SetSource(finger);
    e->RunFrames(55);  // a second of climbing
    const Velkor::EventManager& hub = *Velkor::EventManager::Instance();
    EXPECT_EQ(hub.normalVerticalSpeed[0], 1.0f);
    EXPECT_GT(pilot.Position().y - startY, 2.0f);
    // The main enemy reads its flight's first curve at the controller's time.
    const auto* enemies = Bootstrap::GetSystem<Velkor::MovingEnemieSystem>();
    ASSERT_FALSE(enemies->IsAI());
    const Velkor::LevelPlan::EnemyFlight& flight =
        Bootstrap::CurrentRecord<Velkor::GameData>()->Plan().enemyFlight;
    EXPECT_NEAR(
        hub.normalVerticalSpeed[1],
        flight.enemieChangeSpeedCurve[0].Evaluate(enemies->CurrentTime() / flight.timeOnCurve),
        1e-5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Every level's pictures are drawn at the first build; building the level again (after each
// fight) draws none of them again, so the shared atlas keeps its pages and its fill.
TEST_F(GameSceneTest, AReloadDrawsNoPictureAgain) {
    auto e = Start();
    const engine::ui::UiAtlasSlot before = engine::ui::UiAtlas::Shared().Allocate(1, 1);
    const size_t pages = engine::ui::UiAtlas::Shared().Pages().size();
    e->LoadSceneNow(0);
    e->RunFrames(3);
    const engine::ui::UiAtlasSlot after = engine::ui::UiAtlas::Shared().Allocate(1, 1);
    EXPECT_EQ(engine::ui::UiAtlas::Shared().Pages().size(), pages);
    EXPECT_EQ(after.page, before.page);
    // The next free place is the one right after the probe: nothing was packed in between.
    EXPECT_EQ(after.rect.x, before.rect.x + 5);
    EXPECT_EQ(after.rect.y, before.rect.y);
}

// Headless, nothing shows a picture: the scene's build gives every sprite its size and atlas
// place but paints none of them, nor even makes the pages' pixels; a read still paints them.
TEST_F(GameSceneTest, AHeadlessStartPaintsNoPicture) {
    const size_t pagesBefore = engine::ui::UiAtlas::Shared().Pages().size();
    auto e = Start();
    const auto& pages = engine::ui::UiAtlas::Shared().Pages();
    ASSERT_GT(pages.size(), pagesBefore);
    for (size_t i = pagesBefore; i < pages.size(); ++i) {
        EXPECT_FALSE(pages[i]->HasPixels()) << "page " << i;
        EXPECT_GT(pages[i]->PendingPaints(), 0u) << "page " << i;
    }
    const std::vector<std::uint8_t>& pixels = pages.back()->Pixels();
    EXPECT_EQ(pages.back()->PendingPaints(), 0u);
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t b) { return b != 255; }))
        << "something was painted";
}

}  // namespace
