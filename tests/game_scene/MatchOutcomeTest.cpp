// The end of a level in the real scene: the outcome moves the game to Result, which saves the
// player's record and loads the next level once the result panels are done.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Api.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/CheckCharacterContactSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/ResultUIScreen.h"
#include "game/rewards/CompositePanel.h"
#include "game/scene/GameScene.h"
#include "game/scene/ShootingData.h"
#include "tests/GameSceneHarness.h"
#include "tests/game_scene/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Velkor::Bootstrap;
using Velkor::EGamestate;

class MatchOutcomeTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        engine::EngineConfig config;
        config.dataFolder = folder;
        e = std::make_unique<engine::Engine>(config);
        BootGameScene(*e);
    }
    void TearDown() override {
        e.reset();
        fs::remove_all(folder);
    }

    std::string StoredRecord() const { return engine::PrefsStore(folder).GetString("saveKey"); }
    static engine::GameObject* Scenery() { return engine::GameObject::Find("States"); }
    /// Frames of `seconds` of simulated time.
    int Frames(float seconds) const {
        return static_cast<int>(seconds / static_cast<float>(e->Config().frameDelta)) + 1;
    }

    const fs::path folder = TempFolderForThisTest("player");
    std::unique_ptr<engine::Engine> e;
    engine::LogCapture log;
};

}  // namespace

// A win moves the player on to the next level, a loss replays this one; either way the result
// screen waits (for retry, or for the reward chain to end), then the record is saved and the
// scene loads anew.
TEST_F(MatchOutcomeTest, TheResultReloadsTheLevelOnceItsPanelsAreDone) {
    const float delay = Velkor::ShootingData::Load(GAME_ASSETS_DIR).outcome.resultDelay;
    for (const bool win : {false, true}) {
        Bootstrap::ChangeGameState(EGamestate::Game);
        e->RunFrames(2);
        auto* outcome = Bootstrap::GetSystem<Velkor::CheckCharacterContactSystem>();
        win ? outcome->WinGame() : outcome->LoseGame();
        EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Result);
        const engine::Ref<engine::GameObject> before(Scenery());
        e->RunFrames(Frames(delay) + 10);
        EXPECT_TRUE(before) << "reloaded before the panels were done";
        auto* screen = engine::FindObjectOfType<Velkor::ResultUIScreen>();
        ASSERT_TRUE(screen);
        if (win) {
            // The end of the reward chain, as its last panel raises it.
            auto* chain = screen->WinPanel()->GetComponent<Velkor::CompositePanel>();
            chain->OnTryActivateNextIfNoneLeft().Invoke(chain);
        } else {
            screen->RetryBtn->onClick().Invoke();
        }
        e->RunFrames(5);
        EXPECT_FALSE(before);
        EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);
        EXPECT_THAT(StoredRecord(),
                    HasSubstr(win ? R"("completedLevelCount":1)" : R"("completedLevelCount":0)"));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Pressing start with nothing drawn still ends the match: nothing holds the pilot up, and it
// falls onto the ground (before the enemy's guns can reach it).
TEST_F(MatchOutcomeTest, AStartWithNothingDrawnEndsOnTheGround) {
    Bootstrap::ChangeGameState(EGamestate::Game);
    int frames = 0;
    while (Bootstrap::GetCurrentGamestate() == EGamestate::Game && frames++ < Frames(10.0f))
        e->Frame();
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Result);
    const auto& lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const auto& line) { return line.text == "Ground"; }));
    EXPECT_THAT(StoredRecord(), HasSubstr(R"("completedLevelCount":0)"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
