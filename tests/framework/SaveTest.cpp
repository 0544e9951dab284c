/*
 * Checks how the player record goes to the preferences and back, mostly by comparing the stored
 * text. Save writes the whole record under a key, and Override reads it into an existing record,
 * field by field. Text that cannot be used in full is copied to a key ending in ".unreadable" and
 * reported in one error line, so the next save cannot destroy the player's data. The last test
 * covers the change events of the records.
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

// A reward at its new values. It appears twice in the record below, as rewardInfo and as
// LevelRewardInfo.
constexpr const char* kReward =
    R"({"Money":0,"SkinProgress":0.0,"SkinReward":{"SpriteFill":"","SpriteOutLine":"",)"
    R"("Icon":"","eRewardType":0,"Ammount":0,"Key":"","dbKey":""},"KeysCount":0})";

// The exact text of an untouched record. A new, renamed or moved field changes the stored form and
// has to be reflected here.
const std::string kNewRecord =
    std::string(R"({"useHaptic":true,"currentLevelIndex":0,"completedLevelCount":0,)"
                R"("levelCount":0,"Currencies":{"_money":0},"Inventory":[],"Equipment":[],)"
                R"("UnlockedItems":[],"DailyInfo":{"LastDailyMissionsUpdateDateTimeString":"",)"
                R"("firstDayForDailyRewardDateTimeString":"","finishedMissionsTypesCount":[],)"
                R"("finishedMissionsTypesNames":[],"CurrentMissions":[]},"rewardInfo":)") +
    kReward + R"(,"LevelRewardInfo":)" + kReward + R"(,"useSound":true})";

class SaveTest : public testing::Test {
protected:
    // Puts the text straight into the preferences, past Save, so a test can load what Save would
    // never write. Override then works on a new record, which is where the values of missing
    // fields come from.
    PlayerData LoadStored(const std::string& text) {
        engine::Prefs::SetString("saveKey", text);
        PlayerData data;
        SaveExtension::Override("saveKey", data);
        return data;
    }
    std::string Saved(const PlayerData& data) {
        SaveExtension::Save(data, "saveKey");
        return engine::Prefs::GetString("saveKey");
    }

    // Tests such as LoadGivesANewRecordOrTheDefault need saveKey to be unset when they start.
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
    data.Equipment = {"ball_red", ""};
    data.UnlockedItems = {"pilot_cat"};
    data.DailyInfo.LastDailyMissionsUpdateDateTimeString = "2026-12-22T08:00:00Z";
    data.DailyInfo.finishedMissionsTypesCount = {1, 0, 3};
    data.DailyInfo.finishedMissionsTypesNames = {"BallPopped", "LevelComplete", "SkinBought"};
    // The leading text of a mission is not stored, so the loaded record differs from this one.
    // That is why the test compares the two saved texts and not the records.
    data.DailyInfo.CurrentMissions = {{"Pop 30 balls", "pop30", 12, 30}, {"", "win3", 0, 3}};
    data.rewardInfo.Money = 40;
    // 0.1f widened to a double is about 0.100000001, so the writer has to use the shortest text
    // that gives the same float back.
    data.rewardInfo.SkinProgress = 0.1f;
    data.rewardInfo.SkinReward.eRewardType = Velkor::ERewardType::Skin;
    data.rewardInfo.SkinReward.Key = "ball_gold";
    data.rewardInfo.SkinReward.dbKey = "Balls";
    data.rewardInfo.SkinReward.SpriteFill = "Skins/ball_gold_fill";
    data.rewardInfo.KeysCount = 2;
    data.LevelRewardInfo.KeysCount = 1;
    data.LevelRewardInfo.SkinProgress = 0.333333f;

    const std::string first = Saved(data);
    EXPECT_THAT(first, HasSubstr(R"("SkinProgress":0.1,)"));
    EXPECT_THAT(first, HasSubstr(R"({"missionKey":"pop30","currentCnt":12,"DesiredCnt":30})"))
        << "an active mission stores its key and counts only";
    const PlayerData loaded = LoadStored(first);
    EXPECT_EQ(Saved(loaded), first);
    EXPECT_FALSE(loaded.useHaptic);
    EXPECT_FALSE(loaded.useSound);
    EXPECT_EQ(loaded.Currencies.money(), 1250);
    EXPECT_EQ(loaded.DailyInfo.CurrentMissions.at(0).currentCnt, 12);
}

TEST_F(SaveTest, MissingKeysKeepNewValuesAndUnknownKeysAreIgnored) {
    const PlayerData data =
        LoadStored(R"({"completedLevelCount":3,"Currencies":{"_money":9},"Extra":[1,2]})");
    EXPECT_TRUE(data.useHaptic);
    EXPECT_TRUE(data.useSound) << "a record from before the sound switch reads as on";
    EXPECT_EQ(data.completedLevelCount, 3);
    EXPECT_EQ(data.Currencies.money(), 9);
    EXPECT_TRUE(data.DailyInfo.CurrentMissions.empty());
    EXPECT_TRUE(data.DailyInfo.finishedMissionsTypesCount.empty());
    EXPECT_EQ(data.DailyInfo.LastDailyMissionsUpdateDateTimeString, "");
    // Missing and unknown keys are normal for records of other ages, so they do not count as
    // unreadable and nothing is set aside.
    EXPECT_FALSE(engine::Prefs::HasKey("saveKey.unreadable"));
}

// Regression: text that cannot be parsed used to end the load; the player's record was lost
// at the next save.
TEST_F(SaveTest, UnreadableTextIsKeptAsideAndANewRecordIsUsed) {
    // The first text is cut off, while the second is valid JSON but no object, and both count as
    // unreadable. The second comes twice to show that a text already kept is not stored under a
    // third key.
    for (const std::string bad : {R"({"completedLevelCount":3,)", R"([1,2])", R"([1,2])"}) {
        engine::LogCapture log;
        const PlayerData data = LoadStored(bad);
        // Saving over the bad text is the step that would have lost it, so the kept copies are
        // checked after the loop.
        EXPECT_EQ(Saved(data), kNewRecord);
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << bad;
        EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0], HasSubstr("\"saveKey\""));
    }
    EXPECT_EQ(engine::Prefs::GetString("saveKey.unreadable"), R"({"completedLevelCount":3,)");
    EXPECT_EQ(engine::Prefs::GetString("saveKey.unreadable.2"), "[1,2]")
        << "an earlier kept text is not overwritten";
    EXPECT_FALSE(engine::Prefs::HasKey("saveKey.unreadable.3")) << "the same text is kept once";
}

TEST_F(SaveTest, FieldsOfTheWrongTypeStartFromNewValuesOneByOne) {
    engine::LogCapture log;
    // A bad value resets the smallest part that holds it. The string "3" and the fraction 2.5 each
    // reset one number, the 1 in Inventory resets that whole list, and a 7 in place of an object
    // resets all of rewardInfo. Inside the mission just the key is lost and its count of 2 stays.
    const std::string text =
        R"({"useHaptic":false,"completedLevelCount":"3","levelCount":2.5,"Inventory":["a",1],)"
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
    // Five bad fields give one error line that names them all, with the path and index for nested
    // ones.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0],
                HasSubstr("completedLevelCount, levelCount, Inventory, "
                          "DailyInfo.CurrentMissions[0].missionKey, rewardInfo;"));
    // The full text is kept even though part of it loaded, since the reset fields would be gone
    // after the next save.
    EXPECT_EQ(engine::Prefs::GetString("saveKey.unreadable"), text);
}

// Regression: a number too large for a double (1e999) threw an error the load did not catch,
// so every start stopped; a float too large for a float loaded as infinity and saved as null.
TEST_F(SaveTest, NumbersOutOfRangeTakeTheUnreadablePathOrRestartTheirField) {
    struct Case {
        std::string text;
        std::string problem;  // in the one error line
    };
    // A double ends near 1.8e308, so 1e999 makes the whole text unreadable. A float ends near
    // 3.4e38, so 1e39 and -3.5e38 parse well as doubles and fail just for their own field.
    const Case cases[] = {
        {R"({"levelCount":1e999})", "could not be read"},
        {R"({"levelCount":-1e999,"useHaptic":false})", "could not be read"},
        {R"({"rewardInfo":{"SkinProgress":1e39},"levelCount":3})", "rewardInfo.SkinProgress"},
        {R"({"LevelRewardInfo":{"SkinProgress":-3.5e38},"levelCount":3})",
         "LevelRewardInfo.SkinProgress"},
    };
    for (const Case& c : cases) {
        // Frees the plain key for each case; otherwise the text of the second case would go to the
        // numbered one.
        engine::Prefs::DeleteKey("saveKey.unreadable");
        engine::LogCapture log;
        const PlayerData data = LoadStored(c.text);
        EXPECT_EQ(data.rewardInfo.SkinProgress, 0.0f) << c.text;
        EXPECT_EQ(data.LevelRewardInfo.SkinProgress, 0.0f) << c.text;
        // Tells the two paths apart: 3 survives when one field restarts, while an unreadable text
        // leaves the new value 0.
        EXPECT_EQ(data.levelCount, c.problem == "could not be read" ? 0 : 3) << c.text;
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << c.text;
        EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0], HasSubstr(c.problem));
        EXPECT_EQ(engine::Prefs::GetString("saveKey.unreadable"), c.text);
        EXPECT_THAT(Saved(data), testing::Not(HasSubstr("null"))) << c.text;
    }
}

TEST_F(SaveTest, LoadGivesANewRecordOrTheDefault) {
    PlayerData fallback;
    fallback.levelCount = 99;
    // Nothing is stored yet, so the default comes back with its 99; once a record exists, its own
    // 4 is used.
    EXPECT_EQ(SaveExtension::Load("saveKey", fallback).levelCount, 99);
    engine::Prefs::SetString("saveKey", R"({"levelCount":4})");
    EXPECT_EQ(SaveExtension::Load("saveKey", fallback).levelCount, 4);
    EXPECT_TRUE(SaveExtension::Load("saveKey", fallback).useHaptic);
}

TEST(Records, SettersNotifyOnEveryAssignmentEvenWithoutChange) {
    Velkor::Currencies currencies;
    Velkor::Drawing drawing;
    std::vector<int> money;
    std::vector<bool> canDraw;
    currencies.OnMoneyChange.Add([&](int v) { money.push_back(v); });
    drawing.OnDrawingStatusChange.Add([&](bool v) { canDraw.push_back(v); });
    // The money starts at 0, so the first two calls change nothing, and listeners still hear both.
    currencies.SetMoney(0);
    currencies.SetMoney(0);
    currencies.SetMoney(5);
    drawing.SetCanDraw(true);
    drawing.SetCanDraw(true);
    EXPECT_THAT(money, ElementsAre(0, 0, 5));
    EXPECT_THAT(canDraw, ElementsAre(true, true));
    // A new Drawing already allows drawing, so both SetCanDraw(true) calls above were repeats of
    // the current value.
    EXPECT_TRUE(Velkor::Drawing{}.CanDraw());
}

}  // namespace
