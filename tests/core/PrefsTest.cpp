#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Api.h"

namespace fs = std::filesystem;
using engine::PrefsStore;

namespace {

class PrefsFile : public ::testing::Test {
protected:
    fs::path folder =
        fs::temp_directory_path() /
        ("prefs-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
    std::string ReadFile(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(PrefsFile, ValuesSurviveAReopenAndEachWriteLeavesNoTemporaryBehind) {
    {
        PrefsStore store(folder);
        EXPECT_TRUE(store.SetString("saveKey", "{\"a\":1}"));
        EXPECT_TRUE(store.SetInt("haptic", 1));
        EXPECT_TRUE(store.SetFloat("volume", 0.25f));
    }
    PrefsStore reopened(folder);
    EXPECT_EQ(reopened.GetString("saveKey"), "{\"a\":1}");
    EXPECT_EQ(reopened.GetInt("haptic"), 1);
    EXPECT_FLOAT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("missing", "none"), "none");
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
}

TEST_F(PrefsFile, AFailedWriteKeepsTheOldRecordAndIsReported) {
    {
        PrefsStore store(folder);
        ASSERT_TRUE(store.SetString("saveKey", "old"));
    }
    // A directory where the temporary file must go makes the write fail, even for root.
    fs::create_directories(folder / "prefs.json.tmp");
    {
        engine::LogCapture log;
        PrefsStore store(folder);
        EXPECT_FALSE(store.SetString("saveKey", "new"));
        EXPECT_EQ(store.GetString("saveKey"), "new") << "the game keeps running on memory";
        EXPECT_FALSE(store.SetString("other", "x"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "reported once, not every write";
    }
    PrefsStore reopened(folder);
    EXPECT_EQ(reopened.GetString("saveKey"), "old");
}

TEST_F(PrefsFile, ACorruptFileIsKeptAsideAndReportedNotOverwritten) {
    fs::create_directories(folder);
    { std::ofstream(folder / "prefs.json") << "{\"saveKey\": \"half a rec"; }
    engine::LogCapture log;
    PrefsStore store(folder);
    ASSERT_TRUE(store.SetAsidePath().has_value());
    EXPECT_EQ(ReadFile(*store.SetAsidePath()), "{\"saveKey\": \"half a rec");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept it as"));
    EXPECT_FALSE(store.HasKey("saveKey"));
    EXPECT_TRUE(store.SetString("saveKey", "fresh"));
    EXPECT_EQ(ReadFile(*store.SetAsidePath()), "{\"saveKey\": \"half a rec");
}

TEST(PrefsMemory, AStoreWithoutAFolderKeepsValuesInMemory) {
    engine::Engine engine;
    EXPECT_TRUE(engine::Prefs::SetString("k", "v"));
    EXPECT_EQ(engine::Prefs::GetString("k"), "v");
    EXPECT_TRUE(engine::Prefs::DeleteKey("k"));
    EXPECT_FALSE(engine::Prefs::HasKey("k"));
}

}  // namespace
