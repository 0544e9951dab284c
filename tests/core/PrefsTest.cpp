#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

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
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "prefs.json") << "left behind";
}

TEST_F(PrefsFile, AFailedWriteKeepsTheOldRecordAndIsReported) {
    {
        PrefsStore store(folder);
        ASSERT_TRUE(store.SetString("saveKey", "old"));
    }
    // A directory where the temporary file must go makes the write fail, even for root.
    fs::create_directories(PrefsStore::TemporaryPath(folder / "prefs.json"));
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

// Regression: a folder in the file's place, or a file of gigabytes, was read as far as the library
// went; each is set aside like a corrupt file, and the next save writes a fresh record.
TEST_F(PrefsFile, AFolderOrAnOversizedFileInItsPlaceIsKeptAside) {
    for (const bool oversized : {false, true}) {
        SCOPED_TRACE(oversized ? "oversized" : "a folder");
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (oversized) {
            { std::ofstream(folder / "prefs.json") << "{}"; }
            fs::resize_file(folder / "prefs.json", PrefsStore::kMostBytes + 1);  // sparse
        } else {
            fs::create_directories(folder / "prefs.json");
        }
        engine::LogCapture log;
        PrefsStore store(folder);
        ASSERT_TRUE(store.SetAsidePath().has_value());
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, oversized ? "larger than 16 MiB" : "folder"));
        EXPECT_TRUE(store.SetString("saveKey", "fresh"));
        EXPECT_EQ(PrefsStore(folder).GetString("saveKey"), "fresh");
    }
}

// Regression: one value that was not text (not valid UTF-8, or a number too large for a double)
// set the whole file aside, so a valid saved record beside it was lost and the player restarted
// at level 0.
TEST_F(PrefsFile, AnUnreadableValueCostsOnlyItsOwnKey) {
    struct Case {
        std::string text;
        std::vector<std::string> dropped;
    };
    const std::string record = R"("saveKey":"{\"levelCount\":4}")";
    const Case cases[] = {
        {"{" + record + R"(,"volume":3})", {"volume"}},
        {"{" + record + R"(,"volume":1e999,"n":[-2e999]})", {"volume", "n"}},
        {"{" + record + R"(,"a":null,"b":[1],"c":{"d":"e"},"f":true})", {"a", "b", "c", "f"}},
        {"{" + record + ",\"name\":\"bad \xC3\x28 byte\"}", {"name"}},
        {"{" + record + ",\"k\xFF\":\"v\",\"ok\":\"\xEF\xBF\xBD\"}", {"k\xEE\x80\x80"}},
        {"{" + record + ",\"cut\":\"\xE2\x82\"}", {"cut"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(folder);
        fs::create_directories(folder);
        { std::ofstream(folder / "prefs.json", std::ios::binary) << c.text; }
        engine::LogCapture log;
        {
            PrefsStore store(folder);
            EXPECT_EQ(store.GetString("saveKey"), R"({"levelCount":4})");
            for (const std::string& key : c.dropped) EXPECT_FALSE(store.HasKey(key)) << key;
            ASSERT_TRUE(store.SetAsidePath().has_value());
            EXPECT_EQ(ReadFile(*store.SetAsidePath()), c.text) << "the original is kept whole";
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"" + c.dropped[0] + "\""));
        }
        PrefsStore reopened(folder);
        EXPECT_EQ(reopened.GetString("saveKey"), R"({"levelCount":4})");
        EXPECT_FALSE(reopened.SetAsidePath().has_value()) << "the readable keys were written back";
    }
}

// Regression: every process wrote through the same temporary file, so when two copies of the
// game saved at the same moment one renamed the other's half-written file into place, and the
// other's save then failed.
TEST_F(PrefsFile, TwoProcessesSavingAtOnceLeaveOneOfTheirRecordsWhole) {
    fs::create_directories(folder);
    const std::string mine(300000, 'a'), theirs(200000, 'b');
    const std::string wholeMine = R"({"saveKey":")" + mine + R"("})";
    const std::string wholeTheirs = R"({"saveKey":")" + theirs + R"("})";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Each saves again and again and reads the file after every save of its own.
    int torn = 0;
    {
        engine::LogCapture quiet;
        PrefsStore store(folder);
        for (int i = 0; i < 30; ++i) {
            torn += !store.SetString("saveKey", child == 0 ? theirs : mine);
            const std::string text = ReadFile(folder / "prefs.json");
            torn += text != wholeMine && text != wholeTheirs;
        }
    }
    if (child == 0) ::_exit(torn == 0 ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the other copy failed to save or read a torn record";
}

// The id of a process that has ended.
pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return child;
}

// A copy of the game killed mid-save leaves its temporary file; the next start removes it when
// no running process owns it, and touches nothing else.
TEST_F(PrefsFile, TemporaryFilesOfGoneProcessesAreRemovedAtLoad) {
    {
        PrefsStore store(folder);
        ASSERT_TRUE(store.SetString("saveKey", "{\"a\":1}"));
    }
    const pid_t dead = DeadPid(), alsoDead = DeadPid();
    ASSERT_GT(dead, 0);
    ASSERT_GT(alsoDead, 0);
    auto temporary = [&](pid_t pid) {
        return folder / ("prefs.json." + std::to_string(pid) + ".tmp");
    };
    // This process's own name is one a former run with the same pid left.
    const fs::path gone[] = {temporary(dead), PrefsStore::TemporaryPath(folder / "prefs.json")};
    const fs::path kept[] = {temporary(::getppid()), folder / "prefs.json.12x.tmp",
                             folder / ("prefs.json." + std::to_string(dead) + ".tmp.bak"),
                             folder / ("other.json." + std::to_string(dead) + ".tmp"),
                             folder / ("prefs.json.0" + std::to_string(dead) + ".tmp")};
    for (const fs::path& p : gone) std::ofstream(p) << "{\"saveKey\": \"half";
    for (const fs::path& p : kept) std::ofstream(p) << "x";
    // A folder under a gone process's name is nothing a save left.
    fs::create_directories(temporary(alsoDead));

    engine::LogCapture log;
    PrefsStore store(folder);
    EXPECT_EQ(store.GetString("saveKey"), "{\"a\":1}");
    for (const fs::path& p : gone) EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::is_directory(temporary(alsoDead)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(PrefsMemory, AStoreWithoutAFolderKeepsValuesInMemory) {
    engine::Engine engine;
    EXPECT_TRUE(engine::Prefs::SetString("k", "v"));
    EXPECT_EQ(engine::Prefs::GetString("k"), "v");
    EXPECT_TRUE(engine::Prefs::DeleteKey("k"));
    EXPECT_FALSE(engine::Prefs::HasKey("k"));
}

}  // namespace
