// The bot plays six levels through the game's own command line (`game --headless --autoplay
// --levels 6 --ads ...`) with a data folder of its own, once with every video watched and once
// with every video closed early. Afterwards the saved balance must equal the balance before plus
// every amount the game showed as paid, keys must come on even levels only and never beyond the
// slots, the chests must open with the third key, and the analytics file must hold one line for
// each ad the simulated service showed.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kLevels = 6;
constexpr int kKeySlots = 3;        // assets/scene/keys.json
constexpr int kStartBalance = 137;  // written into the record before the run
constexpr int kLevelCoins = 100;    // a level's coins before any multiplier
constexpr int kStartKeys = 2;       // banked before the run: the key of level 2 opens the chests
constexpr int kChests = 9;          // assets/rewards/chests.json

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs the game with `arguments` on `folder`; returns its exit code, its output in `output`.
int RunGame(const std::string& arguments, const fs::path& folder, std::string& output) {
    const fs::path log = folder.parent_path() / (folder.filename().string() + ".log");
    const std::string command = std::string(GAME_BINARY) + " --headless --save-dir '" +
                                folder.string() + "' " + arguments + " > '" + log.string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    output = ReadFile(log);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

json SavedRecord(const fs::path& folder) {
    const json prefs = json::parse(ReadFile(folder / "prefs.json"));
    return json::parse(prefs.at("saveKey").get<std::string>());
}

void WriteRecord(const fs::path& folder, const json& record) {
    json prefs = json::parse(ReadFile(folder / "prefs.json"));
    prefs["saveKey"] = record.dump();
    std::ofstream(folder / "prefs.json") << prefs.dump();
}

// What the run's log says, line by line.
struct RunLog {
    std::vector<std::pair<std::string, int>> coinsShown;  // source, amount
    std::vector<int> keysAtResult;                        // keys held at each outcome
    std::vector<int> levelAtResult;                       // the level of each outcome
    std::map<std::string, int> adsShown;                  // by analytics event
    std::vector<std::string> errors;
    bool allPlayed = false;

    explicit RunLog(const std::string& output) {
        static const std::regex coins(R"(Coins shown: (\w+) (-?\d+)$)");
        static const std::regex keys(R"(Current keys cnt: (\d+), game\.win: )");
        static const std::regex level(R"(^level (\d+)  enemy )");
        std::smatch m;
        for (const std::string& line : Lines(output)) {
            if (std::regex_search(line, m, coins)) coinsShown.emplace_back(m[1], std::stoi(m[2]));
            if (std::regex_search(line, m, keys)) keysAtResult.push_back(std::stoi(m[1]));
            if (std::regex_search(line, m, level)) levelAtResult.push_back(std::stoi(m[1]));
            if (line.find("showing rewarded video: ") != std::string::npos)
                ++adsShown["rewarded_video_impression"];
            if (line.find("showing interstitial: ") != std::string::npos)
                ++adsShown["interstitial_impression"];
            if (line.find("banner filled: ") != std::string::npos ||
                line.find("banner on screen: ") != std::string::npos)
                ++adsShown["banner_impression"];
            if (line.starts_with("error") || line.find("runtime error") != std::string::npos)
                errors.push_back(line);
            if (line.find("played " + std::to_string(kLevels) + " levels:") == 0)
                allPlayed = line.find(" 0 unfinished") != std::string::npos;
        }
    }
    int CoinsShown() const {
        int sum = 0;
        for (const auto& [source, amount] : coinsShown) sum += amount;
        return sum;
    }
    std::set<int> Claims() const {
        std::set<int> claims;
        for (const auto& [source, amount] : coinsShown)
            if (source == "claim") claims.insert(amount);
        return claims;
    }
};

class RewardRun : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("reward-run-" + std::string(GetParam()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
        fs::remove(folder.parent_path() / (folder.filename().string() + ".log"));
    }

    fs::path folder;
};

TEST_P(RewardRun, SavedCoinsKeysAndImpressionsMatchWhatTheGameShowed) {
    const std::string policy = GetParam();
    std::string output;
    // A first start makes the record; it is then given a balance of its own.
    ASSERT_EQ(RunGame("--frames 1", folder, output), 0) << output;
    json record = SavedRecord(folder);
    record["Currencies"]["_money"] = kStartBalance;
    record["rewardInfo"]["KeysCount"] = kStartKeys;
    WriteRecord(folder, record);

    const int code =
        RunGame("--autoplay --levels " + std::to_string(kLevels) + " --ads " + policy + " --seed 5",
                folder, output);
    ASSERT_EQ(code, 0) << output;
    const RunLog log(output);
    ASSERT_TRUE(log.allPlayed) << output;
    EXPECT_TRUE(log.errors.empty()) << testing::PrintToString(log.errors);

    // Coins: what was shown is what was saved, no more and no less.
    const json saved = SavedRecord(folder);
    EXPECT_EQ(saved.at("Currencies").at("_money").get<int>(), kStartBalance + log.CoinsShown())
        << "shown: " << testing::PrintToString(log.coinsShown);
    EXPECT_EQ(saved.at("rewardInfo").at("Money").get<int>(), 0) << "coins banked, never paid";
    ASSERT_FALSE(log.Claims().empty()) << "no level was won";
    if (policy == "close") {
        // A video closed early never multiplies the level's coins.
        EXPECT_EQ(log.Claims(), std::set<int>{kLevelCoins});
    } else {
        // The bot stops the arrow in more than one zone.
        EXPECT_GT(log.Claims().size(), 1u) << testing::PrintToString(log.Claims());
    }

    // Keys: one more at most on an even level, none on an odd one, never beyond the slots.
    ASSERT_EQ(log.keysAtResult.size(), log.levelAtResult.size());
    int before = kStartKeys;
    for (size_t i = 0; i < log.keysAtResult.size(); ++i) {
        const int keys = log.keysAtResult[i];
        const int level = log.levelAtResult[i];
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_LE(keys, kKeySlots);
        EXPECT_LE(keys - before, level % 2 == 0 ? 1 : 0);
        before = keys;
    }

    // Chests: the third key opens the grid, whose keys are spent on entering it; three chests
    // open, and every one once the extra keys' videos are watched.
    EXPECT_NE(output.find("ON START KEYS: 2,  TO ADD: 1"), std::string::npos);
    int chestsPaid = 0;
    for (const auto& [source, amount] : log.coinsShown) chestsPaid += source == "chest";
    const int opened = policy == "close" ? 3 : kChests;
    // One chest of the grid holds a skin, unless every skin is owned already.
    EXPECT_GE(chestsPaid, opened - 1);
    EXPECT_LE(chestsPaid, opened);
    // Entering the grid spent every key: fewer than the three that open it are left.
    EXPECT_LT(saved.at("rewardInfo").at("KeysCount").get<int>() +
                  saved.at("LevelRewardInfo").at("KeysCount").get<int>(),
              kKeySlots);

    // Impressions: a line for each ad the service showed, each with the ad's own unit.
    std::map<std::string, int> lines;
    for (const std::string& line : Lines(ReadFile(folder / "analytics.jsonl"))) {
        const json impression = json::parse(line);
        ++lines[impression.at("event").get<std::string>()];
        EXPECT_TRUE(impression.contains("revenue") && impression.contains("adUnit")) << line;
    }
    EXPECT_EQ(lines, log.adsShown);
    EXPECT_GT(lines["rewarded_video_impression"], 0);
}

INSTANTIATE_TEST_SUITE_P(AdPolicies, RewardRun, ::testing::Values("watch", "close"));

}  // namespace
