/*
 * Reads small JSON databases through DatabaseLoader and checks both the records and the errors.
 * The record types and their ReadAsset overloads below describe the asset's fields; the loader
 * walks "elements", calls the overloads and returns a result that holds either the database or an
 * AssetError with file, field and problem. Most tests parse text directly, and the last one goes
 * through real files in a temporary folder. The overloads must stay in the namespace of their
 * types, because the loader's templates come earlier and find them through argument-dependent
 * lookup.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/framework/Database.h"
#include "game/framework/DatabaseLoader.h"

namespace {

using Velkor::AssetError;
using Velkor::AssetReader;

// Assets store the names, not these numbers; ReadAsset below maps one to the other.
enum class ERewardType { Currency = 0, Skin = 1 };

struct Reward {
    ERewardType eRewardType = ERewardType::Currency;
    int Ammount = 0;
};
struct Mission {
    std::string key;
    int DesiredCnt = 0;
    float weight = 1.0f;
    Reward missionReward;
};
// A call without a fallback makes a field required, and one with a fallback makes it optional: a
// missing DesiredCnt is an error, a missing weight gives 1.0. The fallbacks here decide, since
// they overwrite the struct's own defaults. A new field must be read here too, or assets that use
// it are refused as having an unknown field.
void ReadAsset(const AssetReader& reader, Mission& mission) {
    mission.key = reader.String("key");
    mission.DesiredCnt = reader.Int("DesiredCnt");
    mission.weight = reader.Float("weight", 1.0f);
    // The child reader extends the path, so an error inside it is reported as
    // "elements[0].missionReward.Amount" and not just by the last name.
    const AssetReader reward = reader.Child("missionReward");
    mission.missionReward.eRewardType = reward.Enum<ERewardType>(
        "eRewardType", {{"Currency", ERewardType::Currency}, {"Skin", ERewardType::Skin}});
    mission.missionReward.Ammount = reward.Int("Ammount", 0);
}

class MissionsDB : public Velkor::Database<Mission> {
public:
    std::string DBKey;
};
// Covers only the fields beside the list; "elements" is handled by the loader itself and needs no
// mention here.
void ReadAsset(const AssetReader& reader, MissionsDB& db) { db.DBKey = reader.String("dbKey"); }

using Loader = Velkor::DatabaseLoader<MissionsDB>;

TEST(DatabaseLoader, ReadsTheRecordsInOrderWithTheDatabaseFields) {
    // The first record leaves out weight and the second leaves out Ammount, to exercise the
    // fallbacks. The second also gives weight as the integer 2, which a float field must accept.
    const auto result = Loader::Parse(R"({
        "dbKey": "missions",
        "elements": [
            {"key": "pop", "DesiredCnt": 30, "missionReward": {"eRewardType": "Currency", "Ammount": 100}},
            {"key": "skin", "DesiredCnt": 1, "weight": 2, "missionReward": {"eRewardType": "Skin"}}
        ]})",
                                      "missions.json");
    ASSERT_TRUE(result) << result.Error().what();
    const MissionsDB& db = *result.Value();
    EXPECT_EQ(db.DBKey, "missions");
    ASSERT_EQ(db.GetElementsCount(), 2);
    EXPECT_EQ(db.GetElements()[0].key, "pop");
    EXPECT_EQ(db.GetElements()[0].missionReward.Ammount, 100);
    EXPECT_EQ(db.GetElements()[0].weight, 1.0f);
    EXPECT_EQ(db.GetElements()[1].missionReward.eRewardType, ERewardType::Skin);
    EXPECT_EQ(db.GetElements()[1].weight, 2.0f);
}

// Every way a designer can break the file must stop loading with the file and the field named.
TEST(DatabaseLoader, MalformedAssetNamesTheFileAndTheField) {
    // A valid ending shared by many cases, so that the fault under test is the only one in the
    // record.
    const std::string good = R"("missionReward": {"eRewardType": "Skin"})";
    // Paths count records from 0, so a fault in the second one is at "elements[1]". The field is
    // empty when the text as a whole is at fault. 10000000000 is a valid integer but exceeds the
    // 2147483647 an int holds. The misspelt "Amount" must be refused because the real field is
    // optional: otherwise the reward would quietly become 0.
    const struct {
        std::string text;
        std::string field;
        std::string problem;  // start of the problem text
    } cases[] = {
        {R"({"dbKey": "m", "elements": [{"key": "a", "DesiredCnt": 1, )" + good +
             R"(}, {"key": "b", "DesiredCnt": "three", )" + good + "}]}",
         "elements[1].DesiredCnt", "expected an integer, found a string"},
        {R"({"dbKey": "m", "elements": [{"key": "a", "DesiredCnt": 1.5, )" + good + "}]}",
         "elements[0].DesiredCnt", "expected an integer, found a real number"},
        {R"({"dbKey": "m", "elements": [{"key": "a", "DesiredCnt": 10000000000, )" + good + "}]}",
         "elements[0].DesiredCnt", "is out of range"},
        {R"({"dbKey": "m", "elements": [{"key": "a", )" + good + "}]}", "elements[0].DesiredCnt",
         "is missing"},
        {R"({"dbKey": "m", "elements": [{"key": "a", "DesiredCnt": 1, "DesirdCnt": 2, )" + good +
             "}]}",
         "elements[0].DesirdCnt", "is not a known field"},
        {R"({"dbKey": "m", "elements": [{"key": "a", "DesiredCnt": 1, "missionReward": {"eRewardType": "Coins"}}]})",
         "elements[0].missionReward.eRewardType", "\"Coins\" is not one of: Currency, Skin"},
        {R"({"dbKey": "m", "elements": [{"key": "a", "DesiredCnt": 1, "missionReward": {"eRewardType": "Skin", "Amount": 3}}]})",
         "elements[0].missionReward.Amount", "is not a known field"},
        {R"({"dbKey": "m", "elements": [{"key": "a", "DesiredCnt": 1, "missionReward": 5}]})",
         "elements[0].missionReward", "expected an object, found an integer"},
        {R"({"dbKey": "m", "elements": [7]})", "elements[0]",
         "expected an object, found an integer"},
        {R"({"dbKey": "m", "elements": []})", "elements", "must hold at least one record"},
        {R"({"dbKey": "m"})", "elements", "is missing"},
        {R"({"elements": [{"key": "a", "DesiredCnt": 1, )" + good + "}]}", "dbKey", "is missing"},
        {R"([1, 2])", "", "expected an object, found an array"},
        {R"({"dbKey": "m", "elements": [)", "", "is not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The second argument only labels the error; the content comes from the first, so no such
        // file has to exist.
        const auto result = Loader::Parse(c.text, "assets/missions.json");
        ASSERT_FALSE(result);
        EXPECT_EQ(result.Error().File(), "assets/missions.json");
        EXPECT_EQ(result.Error().Field(), c.field);
        // rfind with position 0 can match only at the very start, which makes this a prefix test;
        // the rest of the problem text is free to vary.
        EXPECT_EQ(result.Error().Problem().rfind(c.problem, 0), 0u) << result.Error().Problem();
    }
}

TEST(DatabaseLoader, StopsStartUpWithOneReadableMessage) {
    // The record also lacks DesiredCnt and missionReward, but key is read first, so its fault is
    // the one reported.
    auto result = Loader::Parse(R"({"dbKey": "m", "elements": [{"key": 3}]})", "missions.json");
    try {
        (void)std::move(result).ValueOrThrow();
        FAIL() << "a bad asset must throw";
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(),
                     "Bad asset \"missions.json\", field \"elements[0].key\": expected a string, "
                     "found an integer");
    }
}

class AssetFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("framework_data_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    // Runs even when an ASSERT has ended the test early, so the folder does not outlive it.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(AssetFile, LoadsFromDiskAndNamesAMissingFile) {
    const auto path = folder_ / "missions.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path)
        << R"({"dbKey": "m", "elements": [)"
        << R"({"key": "a", "DesiredCnt": 4, "missionReward": {"eRewardType": "Skin"}}]})";
    const auto loaded = Loader::Load(path);
    ASSERT_TRUE(loaded) << loaded.Error().what();
    EXPECT_EQ(loaded.Value()->GetElements().at(0).DesiredCnt, 4);

    const auto missing = Loader::Load(folder_ / "nothing.json");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().File(), (folder_ / "nothing.json").generic_string());
    EXPECT_EQ(missing.Error().Problem(), "does not exist");

    // Opening the stream creates a file of zero bytes. It exists, so the error must come from
    // parsing and differ from that of the missing file.
    std::ofstream(folder_ / "empty.json").flush();
    const auto empty = Loader::Load(folder_ / "empty.json");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.Error().Problem().rfind("is not valid JSON", 0), 0u) << empty.Error().Problem();
}

}  // namespace
