// A new player's first five levels as `game --headless --autoplay --shop --levels 5` plays them,
// every video watched: the bot earns its coins, buys and wears a ball skin and a pilot skin in
// the shop, every ball of the hull and the pilot of each later fight wear them, the saved record
// owns and wears both, the drawing demonstration shows on the levels it is tuned for and each
// hint shows at most once a level.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/PrefsStore.h"
#include "engine/input/InputModule.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/signals/SignalRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/MediationSdk.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayLevels.h"
#include "game/catalogue/ShopCatalogue.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameData.h"
#include "game/framework/GameUIScreen.h"
#include "game/framework/PlayerData.h"
#include "game/framework/UIManager.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/PlaneComponent.h"
#include "game/scene/GameScene.h"
#include "game/scene/TutorialsData.h"
#include "game/shop/SelectBallSkinSystem.h"
#include "game/tutorials/DrawingTutorialSystem.h"
#include "game/tutorials/TutorialHint.h"
#include "tests/game_scene/TempFolder.h"

namespace {

using Velkor::Bootstrap;
using Strings = std::vector<std::string>;

constexpr int kLevels = 5;
constexpr double kLevelTimeLimit = 120.0;  // simulated seconds, as the game's own run allows

template <class T>
std::shared_ptr<T> Injected() {
    return Bootstrap::CurrentRecord<T>();
}

// The system of class T of this scene load, or null while the load has not made it yet.
template <class T>
T* SystemOrNull() {
    for (const auto& system : Bootstrap::systems)
        if (auto* found = dynamic_cast<T*>(system.get())) return found;
    return nullptr;
}

const engine::Material* MaterialOf(const engine::GameObject& ball) {
    return ball.GetComponent<engine::MeshRenderer>()->sharedMaterial().get();
}

const Velkor::ShopCatalogue& Catalogue() {
    static const Velkor::ShopCatalogue catalogue = Velkor::ShopCatalogue::Load(GAME_ASSETS_DIR);
    return catalogue;
}

bool IsBallSkin(const std::string& key) {
    const auto* item = Catalogue().FindItem(key);
    return item && std::holds_alternative<Velkor::BallSkinMaterial>(item->ItemObject());
}

// The line the hint image shows, or "" when hidden.
std::string HintShown(const engine::ui::Image* hint) {
    if (!hint || !Velkor::TutorialHint::Shown(hint)) return "";
    const auto* label = hint->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    return label ? label->GetText() : "";
}

// What one level showed, read after every frame.
struct LevelSeen {
    int wonBefore = -1;  // the record's completed levels when the level loaded
    bool demonstration = false;
    std::map<std::string, int> hintShowings;  // each hint line, by the times it came up
    std::string lastHint;
    bool fought = false;
    Strings equipmentInFight;  // what the record wore as the fight began
    int hullBalls = 0;
    int ballsInOtherSkin = 0;  // hull balls not in the worn ball skin
    bool pilotInSkin = false;
};

class ShopEndToEnd : public testing::Test {
protected:
    void TearDown() override {
        engine::SignalRegistry::Shared().RemoveAllListeners();
        if (!HasFailure()) std::filesystem::remove_all(folder);
    }

    // Reads the scene of the level being played (a new GameData for each scene load).
    void Watch(const Velkor::AutoplayLevels& levels) {
        auto game = Injected<Velkor::GameData>();
        auto player = Injected<Velkor::PlayerData>();
        if (!game || !player) return;
        if (game != watchedGame) {
            watchedGame = game;
            if (static_cast<int>(levels.Levels().size()) >= kLevels) return;  // past the last
            seen.emplace_back();
            seen.back().wonBefore = player->completedLevelCount;
        }
        if (seen.empty()) return;
        LevelSeen& level = seen.back();
        if (auto* drawing = SystemOrNull<Velkor::DrawingTutorialSystem>())
            level.demonstration |= drawing->Demonstrating();
        const auto* drawingScreen = Velkor::UIManager::GetUIScreen<Velkor::DrawingUIScreen>();
        const auto* battleScreen = Velkor::UIManager::GetUIScreen<Velkor::GameUIScreen>();
        std::string hint =
            HintShown(drawingScreen ? drawingScreen->TutorialHelperTextImage() : nullptr);
        if (hint.empty() && battleScreen) hint = HintShown(battleScreen->TutorialHelpTextImage());
        if (!hint.empty() && hint != level.lastHint) ++level.hintShowings[hint];
        level.lastHint = hint;
        if (!level.fought && Bootstrap::GetCurrentGamestate() == Velkor::EGamestate::Game)
            LookAtTheFight(level, *game, *player);
    }

    // The fight's first frame: the hull and the pilot against what the record wears.
    void LookAtTheFight(LevelSeen& level, const Velkor::GameData& game,
                        const Velkor::PlayerData& player) {
        level.fought = true;
        level.equipmentInFight = player.Equipment;
        const auto& looks = *Bootstrap::GetSystem<Velkor::SelectBallSkinSystem>()->looks;
        const Velkor::PlaneComponent& plane = *game.playerPlane;
        const auto worn = looks.BallMaterial(player.Equipment.at(0));
        for (const auto& ball : plane.ballsComponents) {
            if (!ball) continue;
            ++level.hullBalls;
            level.ballsInOtherSkin += MaterialOf(*ball->gameObject()) != worn.get();
        }
        const auto& pilotLook = std::get<Velkor::PilotSkinModel>(
            Catalogue().FindItem(player.Equipment.at(1))->ItemObject());
        // The connection highlight tweens the suit back to its colour: equal within rounding.
        const engine::Color suit =
            plane.characterComponent->BodyMeshRenderer()->sharedMaterial()->color();
        level.pilotInSkin = glm::distance(suit, pilotLook.suit) < 1e-4f;
    }

    const std::filesystem::path folder = TempFolderForThisTest("shop-e2e");
    std::shared_ptr<Velkor::GameData> watchedGame;
    std::vector<LevelSeen> seen;
};

TEST_F(ShopEndToEnd, TheBotBuysAndWearsABallAndAPilotSkinWithinFiveLevels) {
    std::filesystem::remove_all(folder);
    const Velkor::TutorialsData tutorials = Velkor::TutorialsData::Load(GAME_ASSETS_DIR);
    engine::LogCapture log;
    Strings equipment;
    {
        // The set-up of the game's own autoplay run, on a data folder no record is in yet.
        engine::EngineConfig config;
        config.dataFolder = folder;
        engine::Engine e(config);
        engine::Screen::SetSize(540, 960);
        e.Module<engine::ui::UiSystem>().SetScreenSize(540, 960);
        auto& input = e.Module<engine::InputModule>();
        input.FeedUi(e.Module<engine::ui::UiEventSystem>());
        Velkor::AutoplayBot::Settings settings = Velkor::AutoplayBot::WholeLevels();
        settings.shop = true;
        input.SetSource(std::make_shared<Velkor::AutoplayBot>(settings));
        auto& levels = e.InstallModule(std::make_unique<Velkor::AutoplayLevels>(
            kLevels, kLevelTimeLimit, Velkor::AutoplayLevels::Report{}));
        e.InstallModule(std::make_unique<Orvane::MediationSdk>(Orvane::EAdsPolicy::Watch));
        Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
        e.LoadSceneNow(0);
        while (!levels.Finished()) {
            e.Frame();
            Watch(levels);
        }
        ASSERT_EQ(levels.Levels().size(), static_cast<size_t>(kLevels));
        for (const auto& level : levels.Levels()) EXPECT_NE(level.outcome, "unfinished");

        // A ball taken from the pool now, long after the equip, wears the skin too.
        auto player = Injected<Velkor::PlayerData>();
        equipment = player->Equipment;
        const auto& looks = *Bootstrap::GetSystem<Velkor::SelectBallSkinSystem>()->looks;
        engine::GameObject* fromPool = Bootstrap::GetSystem<Velkor::BallsPoolSystem>()->GetBall();
        ASSERT_TRUE(fromPool);
        EXPECT_EQ(MaterialOf(*fromPool), looks.BallMaterial(equipment.at(0)).get());
        for (const auto& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    }

    // Both slots changed from the defaults, owned and worn in the saved record.
    ASSERT_EQ(equipment.size(), 2u);
    EXPECT_TRUE(IsBallSkin(equipment[0]));
    EXPECT_NE(equipment[0], "ball_classic");
    EXPECT_NE(equipment[1], "pilot_rookie");
    const std::string saved = engine::PrefsStore(folder).GetString("saveKey");
    EXPECT_NE(saved.find(R"("Equipment":[")" + equipment[0] + R"(",")" + equipment[1] + R"("])"),
              std::string::npos)
        << saved;
    for (const std::string& key : equipment)
        EXPECT_NE(saved.find('"' + key + '"', saved.find("\"Inventory\"")), std::string::npos)
            << key << " not owned: " << saved;

    ASSERT_EQ(seen.size(), static_cast<size_t>(kLevels));
    bool woreBoughtBall = false, woreBoughtPilot = false;
    for (size_t i = 0; i < seen.size(); ++i) {
        const LevelSeen& level = seen[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        // The demonstration belongs to a player's first won levels, and to no later one.
        EXPECT_EQ(level.demonstration, level.wonBefore < tutorials.drawing.demonstrationLevels)
            << "won before: " << level.wonBefore;
        for (const auto& [hint, times] : level.hintShowings) EXPECT_LE(times, 1) << hint;
        // Every fight: each ball of the hull in the worn ball skin, the pilot in the worn suit.
        ASSERT_TRUE(level.fought);
        EXPECT_GT(level.hullBalls, 0);
        EXPECT_EQ(level.ballsInOtherSkin, 0);
        EXPECT_TRUE(level.pilotInSkin);
        woreBoughtBall |= level.equipmentInFight.at(0) != "ball_classic";
        woreBoughtPilot |= level.equipmentInFight.at(1) != "pilot_rookie";
    }
    EXPECT_TRUE(woreBoughtBall && woreBoughtPilot);
    EXPECT_EQ(seen.front().wonBefore, 0);
    EXPECT_TRUE(seen.front().demonstration);
    EXPECT_EQ(seen.front().hintShowings.count(tutorials.drawingHint), 1u);
}

}  // namespace
