/*
 * Runs player records through SaveExtension and the engine's Prefs store and checks the stored
 * text, the loaded fields and the error lines. A test either builds a PlayerData and looks at the
 * text it is saved as, or plants text under "saveKey" and looks at the record that comes back.
 * Text with faults must still yield a usable record, one error line and an untouched copy under
 * "saveKey.unreadable". Loading and saving share the one key, so the order of the two calls in a
 * test matters. The last test needs no store and checks change notifications.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/framework/SaveExtension.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Velkor::PlayerData;
using Velkor::SaveExtension;

// Text of a fresh reward, used below for both rewardInfo and LevelRewardInfo. Counts appear
// without a decimal point and the float as 0.0; that difference is part of the expected bytes.
constexpr const char* kReward =
    R"({"Money":0,"SkinProgress":0.0,"SkinReward":{"SpriteFill":"","SpriteOutLine":"",)"
    R"("Icon":"","eRewardType":0,"Ammount":0,"Key":"","dbKey":""},"KeysCount":0})";

// Compared as a whole string, so a field that is added to the saved record, renamed or moved must
// change here at the same position. The first piece is made a std::string because + cannot join
// two plain character pointers.
const std::string kNewRecord =
    std::string(R"({"useHaptic":true,"currentLevelIndex":0,"completedLevelCount":0,)"
                R"("levelCount":0,"Currencies":{"_money":0},"Inventory":[],"Equipment":[],)"
                R"("UnlockedItems":[],"DailyInfo":{"LastDailyMissionsUpdateDateTimeString":"",)"
                R"("firstDayForDailyRewardDateTimeString":"","finishedMissionsTypesCount":[],)"
                R"("finishedMissionsTypesNames":[],"CurrentMissions":[]},"rewardInfo":)") +
    kReward + R"(,"LevelRewardInfo":)" + kReward +
    R"(,"useSound":true,"DailyReward":{"lastClaimedDay":"","streak":0}})";

class SaveTest : public testing::Test {
protected:
    // Loads into a fresh PlayerData on each call, so a field the text lacks shows its new-record
    // value and nothing carries over from an earlier load. Only "saveKey" is replaced; copies kept
    // aside by earlier loads stay in the store.
    PlayerData LoadStored(const std::string& text) {
        engine::Prefs::SetString("saveKey", text);
        PlayerData data;
        SaveExtension::Override("saveKey", data);
        return data;
    }
    // Returns the raw stored text. This writes over "saveKey", so after a LoadStored the planted
    // text is gone from that key and can be found only where the load kept it aside.
    std::string Saved(const PlayerData& data) {
        SaveExtension::Save(data, "saveKey");
        return engine::Prefs::GetString("saveKey");
    }

    engine::Engine e;
};

TEST_F(SaveTest, ANewRecordIsStoredWithEveryKeyInDeclarationOrder) {
    EXPECT_EQ(Saved(PlayerData{}), kNewRecord);
}

TEST_F(SaveTest, ASavedRecordLoadsAndSavesAgainByteForByte) {
    PlayerData data;
    data.useHaptic = false;
    data.useSound = false;
    data.currentLevelIndex = 2;
    data.completedLevelCount = 7;
    data.levelCount = 5;
    data.Currencies.SetMoney(1250);
    data.Inventory = {"ball_red", "pilot_cat"};
    // The empty string is a real list entry and must survive, as must the 0 in the mission counts
    // below; neither may be dropped as if it were unset.
    data.Equipment = {"ball_red", ""};
    data.UnlockedItems = {"pilot_cat"};
    data.DailyInfo.LastDailyMissionsUpdateDateTimeString = "2026-12-22T08:00:00Z";
    data.DailyInfo.finishedMissionsTypesCount = {1, 0, 3};
    data.DailyInfo.finishedMissionsTypesNames = {"BallPopped", "LevelComplete", "SkinBought"};
    // The first member of a mission, here "Pop 30 balls", is not written to the record. The two
    // saves can still match, because the second one leaves it out as well.
    data.DailyInfo.CurrentMissions = {{"Pop 30 balls", "pop30", 12, 30}, {"", "win3", 0, 3}};
    data.rewardInfo.Money = 40;
    // 0.1f is not exactly 0.1: widened to a double it would print as 0.10000000149. The stored
    // text must be the short form that reads back to the same float, and 0.333333f below tests the
    // same.
    data.rewardInfo.SkinProgress = 0.1f;
    data.rewardInfo.SkinReward.eRewardType = Velkor::ERewardType::Skin;
    data.rewardInfo.SkinReward.Key = "ball_gold";
    data.rewardInfo.SkinReward.dbKey = "Balls";
    data.rewardInfo.SkinReward.SpriteFill = "Skins/ball_gold_fill";
    data.rewardInfo.KeysCount = 2;
    data.LevelRewardInfo.KeysCount = 1;
    data.LevelRewardInfo.SkinProgress = 0.333333f;
    data.DailyReward = {"2027-01-03", 4};

    const std::string first = Saved(data);
    // The comma after 0.1 matters: without it, 0.10000000149 would match too.
    EXPECT_THAT(first, HasSubstr(R"("SkinProgress":0.1,)"));
    EXPECT_THAT(first, HasSubstr(R"({"missionKey":"pop30","currentCnt":12,"DesiredCnt":30})"))
        << "an active mission stores its key and counts only";
    const PlayerData loaded = LoadStored(first);
    // Equal text alone would not notice a field that is dropped by both saves, so the checks that
    // follow look at loaded values directly.
    EXPECT_EQ(Saved(loaded), first);
    EXPECT_FALSE(loaded.useHaptic);
    EXPECT_FALSE(loaded.useSound);
    EXPECT_EQ(loaded.Currencies.money(), 1250);
    EXPECT_EQ(loaded.DailyInfo.CurrentMissions.at(0).currentCnt, 12);
    EXPECT_EQ(loaded.DailyReward.lastClaimedDay, "2027-01-03");
    EXPECT_EQ(loaded.DailyReward.streak, 4);
}

TEST_F(SaveTest, MissingKeysKeepNewValuesAndUnknownKeysAreIgnored) {
    // Three keys in all: two known ones, one of them nested, and "Extra", which no field matches.
    // An unknown key is no fault, so nothing may be kept aside.
    const PlayerData data =
        LoadStored(R"({"completedLevelCount":3,"Currencies":{"_money":9},"Extra":[1,2]})");
    EXPECT_TRUE(data.useHaptic);
    EXPECT_TRUE(data.useSound) << "a record from before the sound switch reads as on";
    EXPECT_EQ(data.DailyReward.streak, 0) << "a record from before the daily reward";
    EXPECT_EQ(data.completedLevelCount, 3);
    EXPECT_EQ(data.Currencies.money(), 9);
    EXPECT_TRUE(data.DailyInfo.CurrentMissions.empty());
    EXPECT_TRUE(data.DailyInfo.finishedMissionsTypesCount.empty());
    EXPECT_EQ(data.DailyInfo.LastDailyMissionsUpdateDateTimeString, "");
    EXPECT_FALSE(engine::Prefs::HasKey("saveKey.unreadable"));
}

// Regression: text that cannot be parsed used to end the load; the player's record was lost
// at the next save.
TEST_F(SaveTest, UnreadableTextIsKeptAsideAndANewRecordIsUsed) {
    // The first text breaks off early, the second is valid JSON but an array instead of an object,
    // and the third repeats the second to show that equal text is not kept twice.
    for (const std::string bad : {R"({"completedLevelCount":3,)", R"([1,2])", R"([1,2])"}) {
        // Created inside the loop so that each pass counts its own errors. The repeated text must
        // log its error again even though no further copy is stored.
        engine::LogCapture log;
        const PlayerData data = LoadStored(bad);
        EXPECT_EQ(Saved(data), kNewRecord);
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << bad;
        EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0], HasSubstr("\"saveKey\""));
    }
    // The first copy takes the plain name and the next different one gets the suffix ".2", so the
    // truncated text from the first pass is still there after the later two.
    EXPECT_EQ(engine::Prefs::GetString("saveKey.unreadable"), R"({"completedLevelCount":3,)");
    EXPECT_EQ(engine::Prefs::GetString("saveKey.unreadable.2"), "[1,2]")
        << "an earlier kept text is not overwritten";
    EXPECT_FALSE(engine::Prefs::HasKey("saveKey.unreadable.3")) << "the same text is kept once";
}

TEST_F(SaveTest, FieldsOfTheWrongTypeStartFromNewValuesOneByOne) {
    engine::LogCapture log;
    // Shows how far one fault reaches. The 1 in Inventory empties that whole list, and the 7
    // resets the whole of rewardInfo, but the bad missionKey resets only itself: its mission stays
    // in the list with currentCnt 2.
    const std::string text =
        R"({"useHaptic":false,"completedLevelCount":"3","levelCount":true,"Inventory":["a",1],)"
        R"("UnlockedItems":["b"],"DailyInfo":{"CurrentMissions":[{"missionKey":5,"currentCnt":2}]},)"
        R"("rewardInfo":7,"LevelRewardInfo":{"KeysCount":4}})";
    const PlayerData data = LoadStored(text);
    EXPECT_FALSE(data.useHaptic);
    EXPECT_EQ(data.completedLevelCount, 0);
    EXPECT_EQ(data.levelCount, 0);
    EXPECT_TRUE(data.Inventory.empty());
    EXPECT_THAT(data.UnlockedItems, ElementsAre("b"));
    ASSERT_EQ(data.DailyInfo.CurrentMissions.size(), 1u);
    EXPECT_EQ(data.DailyInfo.CurrentMissions[0].missionKey, "");
    EXPECT_EQ(data.DailyInfo.CurrentMissions[0].currentCnt, 2);
    EXPECT_EQ(data.rewardInfo.Money, 0);
    EXPECT_EQ(data.LevelRewardInfo.KeysCount, 4);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    // All five fields share one error line, in the order they have in the text. The semicolon
    // closes the list, so a sound field such as LevelRewardInfo named after rewardInfo would fail
    // here.
    EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0],
                HasSubstr("completedLevelCount, levelCount, Inventory, "
                          "DailyInfo.CurrentMissions[0].missionKey, rewardInfo;"));
    EXPECT_EQ(engine::Prefs::GetString("saveKey.unreadable"), text);
}

// Regression: a number too large for a double (1e999) anywhere in the text made the JSON reader
// refuse the whole record, so the player started again from level 0 with no coins.
TEST_F(SaveTest, ANumberTooLargeForADoubleRestartsOnlyItsField) {
    engine::LogCapture log;
    // Written with spaces after the colons, unlike the compact text that Save produces. The
    // comparison with the kept copy therefore shows that the original text was stored and not a
    // rewritten record.
    const std::string text = R"({"completedLevelCount": 3, "Currencies": {"_money": 410}, )"
                             R"("Inventory": ["ball_classic", "pilot_rookie", "ball_ruby"], )"
                             R"("rewardInfo": {"KeysCount": 2, "SkinProgress": 1e999}})";
    const PlayerData data = LoadStored(text);
    EXPECT_EQ(data.completedLevelCount, 3);
    EXPECT_EQ(data.Currencies.money(), 410);
    EXPECT_THAT(data.Inventory, ElementsAre("ball_classic", "pilot_rookie", "ball_ruby"));
    EXPECT_EQ(data.rewardInfo.KeysCount, 2);
    EXPECT_EQ(data.rewardInfo.SkinProgress, 0.0f);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0], HasSubstr("in rewardInfo.SkinProgress;"));
    EXPECT_EQ(engine::Prefs::GetString("saveKey.unreadable"), text);
    EXPECT_THAT(Saved(data), HasSubstr(R"("SkinProgress":0.0,)"));
}

// One bad value in a record that is otherwise sound: only that field starts over, with the one
// error line naming it and the text kept aside; every other field keeps its stored value.
// Regression: a negative balance read as 0 with no error and nothing kept; a fractional one
// (410.7) restarted at 0; a skin progress of 5 was taken though no bar ever holds it.
TEST_F(SaveTest, ABadValueRestartsOnlyItsFieldAndIsReported) {
    struct Case {
        const char* path;   // the field, as the error line names it
        const char* value;  // its stored text
    };
    // Values sit on both sides of several limits. 1e39 fits a double but not a float, whose
    // largest value is about 3.4e38, and 2147483648 is one more than a 32-bit int holds. The long
    // row of digits is a huge number written without an exponent. -0.5 would become 0 if its
    // fraction were cut, yet it must count as negative. In [1,-1] one bad entry resets the list.
    const Case cases[] = {
        {"rewardInfo.SkinProgress", "1e999"},
        {"rewardInfo.SkinProgress", "-1e999"},
        {"rewardInfo.SkinProgress", "1e300"},
        {"rewardInfo.SkinProgress", "1e39"},
        {"rewardInfo.SkinProgress", R"("abc")"},
        {"rewardInfo.SkinProgress", "5.0"},
        {"rewardInfo.SkinProgress", "-0.25"},
        {"LevelRewardInfo.SkinProgress", "2.5"},
        {"Currencies._money", "-5"},
        {"Currencies._money", "-0.5"},
        {"Currencies._money", "2147483648"},
        {"Currencies._money", "1e999"},
        {"Currencies._money",
         "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000"},
        {"levelCount", "-1"},
        {"currentLevelIndex", "-2"},
        {"rewardInfo.Money", "-10"},
        {"LevelRewardInfo.KeysCount", "-1"},
        {"rewardInfo.SkinReward.eRewardType", "2"},
        {"rewardInfo.SkinReward.Ammount", "-3"},
        {"DailyInfo.finishedMissionsTypesCount", "[1,-1]"},
    };
    for (const Case& c : cases) {
        const std::string path = c.path;
        // Puts the bad value where the case's path ends with the given name, and the normal value
        // elsewhere: "_money" matches "Currencies._money". The match is case-sensitive, which
        // keeps the two rewards apart: "LevelRewardInfo.SkinProgress" does not end with
        // "rewardInfo.SkinProgress" because of its capital R.
        auto field = [&](const std::string& name, const std::string& normal) {
            return path.ends_with(name) ? std::string(c.value) : normal;
        };
        // The Inventory strings hold 1e999 as text, once after an escaped quote. Code that looks
        // for oversized numbers must not touch them, nor take the escaped quote for the end of the
        // string.
        const std::string text =
            R"({"currentLevelIndex":)" + field("currentLevelIndex", "1") +
            R"(,"completedLevelCount":3,"levelCount":)" + field("levelCount", "3") +
            R"(,"Currencies":{"_money":)" + field("_money", "410") +
            R"(},"Inventory":["1e999","a\"1e999"],"DailyInfo":{"finishedMissionsTypesCount":)" +
            field("finishedMissionsTypesCount", "[2]") + R"(},"rewardInfo":{"Money":)" +
            field("rewardInfo.Money", "40") + R"(,"SkinProgress":)" +
            field("rewardInfo.SkinProgress", "0.5") + R"(,"SkinReward":{"eRewardType":)" +
            field("eRewardType", "1") + R"(,"Ammount":)" + field("Ammount", "1") +
            R"(},"KeysCount":2},)" + R"("LevelRewardInfo":{"SkinProgress":)" +
            field("LevelRewardInfo.SkinProgress", "0") + R"(,"KeysCount":)" +
            field("KeysCount", "1") + "}}";
        SCOPED_TRACE(text);
        // Without this, the copy from the previous case would still hold the plain name, this
        // case's text would go to a numbered one, and the comparison below would see the old text.
        engine::Prefs::DeleteKey("saveKey.unreadable");
        engine::LogCapture log;
        const PlayerData data = LoadStored(text);
        const PlayerData fresh;
        // Gives the value a field should have: the new-record one if it is the field under test,
        // otherwise the stored one. It needs the full path, where the lambda above accepts an
        // ending.
        auto expect = [&](const std::string& name, auto stored, auto newValue) {
            return path == name ? newValue : stored;
        };
        EXPECT_EQ(data.currentLevelIndex, expect("currentLevelIndex", 1, 0));
        EXPECT_EQ(data.completedLevelCount, 3);
        EXPECT_EQ(data.levelCount, expect("levelCount", 3, 0));
        EXPECT_EQ(data.Currencies.money(), expect("Currencies._money", 410, 0));
        EXPECT_THAT(data.Inventory, ElementsAre("1e999", "a\"1e999"));
        EXPECT_EQ(data.DailyInfo.finishedMissionsTypesCount,
                  expect("DailyInfo.finishedMissionsTypesCount", std::vector<int>{2},
                         fresh.DailyInfo.finishedMissionsTypesCount));
        EXPECT_EQ(data.rewardInfo.Money, expect("rewardInfo.Money", 40, 0));
        EXPECT_EQ(data.rewardInfo.SkinProgress, expect("rewardInfo.SkinProgress", 0.5f, 0.0f));
        EXPECT_EQ(data.rewardInfo.SkinReward.eRewardType,
                  expect("rewardInfo.SkinReward.eRewardType", Velkor::ERewardType::Skin,
                         fresh.rewardInfo.SkinReward.eRewardType));
        EXPECT_EQ(data.rewardInfo.SkinReward.Ammount,
                  expect("rewardInfo.SkinReward.Ammount", 1, 0));
        EXPECT_EQ(data.rewardInfo.KeysCount, 2);
        EXPECT_EQ(data.LevelRewardInfo.KeysCount, expect("LevelRewardInfo.KeysCount", 1, 0));
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
        // The words around the path pin it down as the only field named: a second one would put a
        // comma before or after it.
        EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0], HasSubstr(" in " + path + ";"));
        EXPECT_EQ(engine::Prefs::GetString("saveKey.unreadable"), text);
        // JSON has no number for infinity or NaN, so a null in the saved text could mean that such
        // a value had stayed in the record.
        EXPECT_THAT(Saved(data), testing::Not(HasSubstr("null")));
    }
}

// Values another writer may well have meant: a fraction of a count keeps its whole part, a
// number too small for a double reads as 0, a progress past a full bar (the bar was full when
// the record was saved) stays; none is a fault to report.
TEST_F(SaveTest, FractionsOfCountsKeepTheirWholePart) {
    engine::LogCapture log;
    // Fractions are cut, not rounded: 2.9 gives 2. A progress of 1.15 is kept, while 2.5 is
    // refused in the test above, so the accepted limit lies somewhere between them.
    const PlayerData data =
        LoadStored(R"({"Currencies":{"_money":410.7},"completedLevelCount":3.0,"levelCount":2.5,)"
                   R"("rewardInfo":{"KeysCount":2.9,"SkinProgress":1.15},)"
                   R"("LevelRewardInfo":{"SkinProgress":1e-999},)"
                   R"("DailyInfo":{"CurrentMissions":[{"currentCnt":4.5}]}})");
    EXPECT_EQ(data.Currencies.money(), 410);
    EXPECT_EQ(data.completedLevelCount, 3);
    EXPECT_EQ(data.levelCount, 2);
    EXPECT_EQ(data.rewardInfo.KeysCount, 2);
    EXPECT_FLOAT_EQ(data.rewardInfo.SkinProgress, 1.15f);
    EXPECT_EQ(data.LevelRewardInfo.SkinProgress, 0.0f);
    EXPECT_EQ(data.DailyInfo.CurrentMissions.at(0).currentCnt, 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("saveKey.unreadable"));
}

// The first Load needs "saveKey" to be absent at the start, and 99 marks the fallback as the
// source. Once a record is stored, its 4 wins over the fallback, and loading it again gives the
// same record.
TEST_F(SaveTest, LoadGivesANewRecordOrTheDefault) {
    PlayerData fallback;
    fallback.levelCount = 99;
    EXPECT_EQ(SaveExtension::Load("saveKey", fallback).levelCount, 99);
    engine::Prefs::SetString("saveKey", R"({"levelCount":4})");
    EXPECT_EQ(SaveExtension::Load("saveKey", fallback).levelCount, 4);
    EXPECT_TRUE(SaveExtension::Load("saveKey", fallback).useHaptic);
}

// The first SetMoney(0) already equals the new balance and must still notify, so listeners cannot
// take a call as proof of a change.
TEST(Records, SettersNotifyOnEveryAssignmentEvenWithoutChange) {
    Velkor::Currencies currencies;
    Velkor::Drawing drawing;
    std::vector<int> money;
    std::vector<bool> canDraw;
    currencies.OnMoneyChange.Add([&](int v) { money.push_back(v); });
    drawing.OnDrawingStatusChange.Add([&](bool v) { canDraw.push_back(v); });
    currencies.SetMoney(0);
    currencies.SetMoney(0);
    currencies.SetMoney(5);
    drawing.SetCanDraw(true);
    drawing.SetCanDraw(true);
    EXPECT_THAT(money, ElementsAre(0, 0, 5));
    EXPECT_THAT(canDraw, ElementsAre(true, true));
    // A new Drawing already allows drawing, so both SetCanDraw(true) calls above were assignments
    // without change.
    EXPECT_TRUE(Velkor::Drawing{}.CanDraw());
}

}  // namespace
