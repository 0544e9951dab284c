#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/SceneList.h"
#include "engine/core/Api.h"
#include "tests/game_scene/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The player's own folder, holding a record from an earlier game.
class SceneListTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(playersFolder);
        engine::PrefsStore(playersFolder)
            .SetString("saveKey", R"({"completedLevelCount":4,"Currencies":{"_money":300}})");
    }
    void TearDown() override { fs::remove_all(playersFolder); }

    const fs::path playersFolder = TempFolderForThisTest("player");
};

// Every scene `--scene` offers starts headless from the real assets and runs long enough for
// the pipeline demo to win a level and restart, without an error; the demos and galleries, given
// no --save-dir, leave the player's real record as it was (the pipeline demo used to raise its
// completed levels).
TEST_F(SceneListTest, EverySceneRunsAndOnlyTheGameUsesThePlayersFolder) {
    for (const auto& [name, entry] : Velkor::SceneList::All()) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        // As the scenes before this one left it: the game itself saves (a first set of daily
        // missions, for one).
        const std::string before = ReadFile(playersFolder / "prefs.json");
        {
            engine::EngineConfig config;
            config.dataFolder = Velkor::SceneList::DataFolder(entry, std::nullopt,
                                                              [this] { return playersFolder; });
            EXPECT_EQ(config.dataFolder.empty(), entry.diagnostic);
            engine::Engine e(config);
            entry.registration(e.Scenes(), 0, GAME_ASSETS_DIR);
            e.LoadSceneNow(0);
            e.RunFrames(150);
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        if (entry.diagnostic) {
            EXPECT_EQ(ReadFile(playersFolder / "prefs.json"), before);
        }
    }
}

TEST_F(SceneListTest, AFolderAskedForIsUsedByEveryScene) {
    const fs::path asked = "/tmp/asked";
    for (const auto& [name, entry] : Velkor::SceneList::All()) {
        EXPECT_EQ(Velkor::SceneList::DataFolder(entry, asked, [this] { return playersFolder; }),
                  asked)
            << name;
    }
}

TEST(SceneList, TheGameIsTheDefaultAndNotADiagnostic) {
    const Velkor::SceneEntry* game = Velkor::SceneList::Find(Velkor::SceneList::kDefault);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->diagnostic);
    EXPECT_EQ(Velkor::SceneList::Find("no-such-scene"), nullptr);
}

}  // namespace
