// Locked skins earned by a milestone of the record: the catalogue's "unlock" field, the list of
// unlocked items written once each milestone is reached, and reward creation that never hands a
// locked skin out before that.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/catalogue/ShopCatalogue.h"
#include "game/catalogue/ShopRecords.h"
#include "game/framework/AssetError.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/RewardCreator.h"
#include "game/shop/SkinUnlockSystem.h"

namespace {

using Velkor::SkinUnlockSystem;

// The second argument is pasted in raw between the price and the material, so it must hold
// complete JSON members with no comma at either end. That lets a case add, omit or spoil the
// unlock field freely.
std::string Ball(const std::string& key, const std::string& statusAndUnlock) {
    return R"({"key":")" + key + R"(","price":10,)" + statusAndUnlock +
           R"(,"material":{"color":"#FFFFFF","gloss":0}})";
}

std::string Balls(const std::string& elements) {
    return R"({"DisplayName":"B","dbKey":"BallSkins","elements":[)" + elements + "]}";
}

// One pilot for sale and without a milestone: it fills the second catalogue that Parse takes and
// adds nothing to the unlock results.
const std::string kPilots =
    R"({"DisplayName":"P","dbKey":"PilotSkins","elements":[{"key":"p1","price":1,)"
    R"("defaultStatus":"NotBought","model":{"helmet":"#FFFFFF","suit":"#000000"}}]})";

// The order of the balls matters, because keys unlocked by the same Apply call are expected in
// catalogue order. The last ball is locked with no milestone, so no progress may release it.
const std::string kBalls =
    Balls(Ball("free", R"("defaultStatus":"NotBought")") + "," +
          Ball("gold", R"("defaultStatus":"Locked","unlock":{"level":15})") + "," +
          Ball("galaxy", R"("defaultStatus":"Locked","unlock":{"missions":6})") + "," +
          Ball("champ", R"("defaultStatus":"Locked","unlock":{"streak":7})") + "," +
          Ball("never", R"("defaultStatus":"Locked")"));

TEST(SkinUnlock, EachMilestoneReachedWritesItsSkinIntoTheUnlockedListOnce) {
    const Velkor::ShopCatalogue catalogue = Velkor::ShopCatalogue::Parse(kBalls, kPilots);
    Velkor::PlayerData player;
    // Each value is one short of its milestone: level 14 of 15, missions 1 + 2 + 0 + 2 = 5 of 6,
    // streak 6 of 7.
    player.completedLevelCount = 14;
    player.DailyInfo.finishedMissionsTypesCount = {1, 2, 0, 2};
    player.DailyReward.streak = 6;
    EXPECT_TRUE(SkinUnlockSystem::Apply(player, catalogue.shopItemDBs).empty());

    player.completedLevelCount = 15;
    // The missions milestone counts the sum over all types, now 1 + 2 + 1 + 2 = 6. Reaching a
    // milestone exactly is enough, and the streak of 6 still holds its ball back.
    player.DailyInfo.finishedMissionsTypesCount = {1, 2, 1, 2};
    EXPECT_EQ(SkinUnlockSystem::Apply(player, catalogue.shopItemDBs),
              (std::vector<std::string>{"gold", "galaxy"}));
    // Level and missions still meet their milestones here, yet only the new key may come back:
    // Apply returns what this call added, not everything unlocked so far.
    player.DailyReward.streak = 7;
    EXPECT_EQ(SkinUnlockSystem::Apply(player, catalogue.shopItemDBs),
              (std::vector<std::string>{"champ"}));
    EXPECT_EQ(player.UnlockedItems, (std::vector<std::string>{"gold", "galaxy", "champ"}))
        << "a skin without a milestone stays locked, none is listed twice";
}

TEST(SkinUnlock, ALockedSkinIsNoRewardUntilUnlocked) {
    const Velkor::ShopCatalogue catalogue = Velkor::ShopCatalogue::Parse(
        Balls(Ball("gold", R"("defaultStatus":"Locked","unlock":{"level":15})")), kPilots);
    const auto missions = Velkor::DailyMissionsDB::Parse(
        R"({"elements":[{"key":"c","DesiredCnt":1,"eDailtyMissionType":"PopBalls",)"
        R"("Description":"","missionReward":{"eRewardType":"Currency","Ammount":1,)"
        R"("SpriteFill":"coins/fill"}}]})");
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        auto player = std::make_shared<Velkor::PlayerData>();
        // With the only pilot already owned, the locked ball is the one skin left to give, so the
        // result depends on the unlocked list alone.
        player->Inventory = {"p1"};
        if (unlocked) player->UnlockedItems = {"gold"};
        // The reward call below is not handed the player, so the managers must be set to this
        // pass's record first.
        Velkor::ShopRecords::InitManagers(catalogue, player);
        std::shared_ptr<Velkor::MissionReward> reward;
        (void)Velkor::RewardCreator::GetRewardCallback(std::make_shared<Velkor::MissionReward>(),
                                                       catalogue.shopItemDBs, *missions,
                                                       Velkor::ERewardType::Skin, reward, 1);
        // Even with no skin to give, a reward object must come back, with an empty key.
        EXPECT_EQ(reward->Key, unlocked ? "gold" : "");
    }
}

TEST(SkinUnlock, TheCatalogueRefusesAnUnlockItCannotKeep) {
    struct Case {
        const char* statusAndUnlock;
        const char* field;
    };
    // The field is relative to the ball: a bad value names the inner field, as in
    // elements[0].unlock.level for level 0, while a wrong set of members or a wrong status names
    // the unlock as a whole.
    for (const Case c :
         {Case{R"("defaultStatus":"NotBought","unlock":{"level":3})", "unlock"},
          Case{R"("defaultStatus":"Locked","unlock":{})", "unlock"},
          Case{R"("defaultStatus":"Locked","unlock":{"level":3,"streak":2})", "unlock"},
          Case{R"("defaultStatus":"Locked","unlock":{"level":0})", "unlock.level"},
          Case{R"("defaultStatus":"Locked","unlock":{"days":3})", "unlock"}}) {
        SCOPED_TRACE(c.statusAndUnlock);
        try {
            (void)Velkor::ShopCatalogue::Parse(Balls(Ball("x", c.statusAndUnlock)), kPilots);
            ADD_FAILURE() << "accepted";
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), Velkor::ShopCatalogue::kBallSkinsFile);
            EXPECT_EQ(error.Field(), std::string("elements[0].") + c.field) << error.Problem();
        }
    }
}

}  // namespace
