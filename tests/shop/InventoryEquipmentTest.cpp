// What the player owns and wears: the two managers, their binding to the saved record, and the
// statuses the shop shows.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/catalogue/EquipmentManager.h"
#include "game/catalogue/InventoryManager.h"
#include "game/catalogue/ShopCatalogue.h"
#include "game/catalogue/ShopRecords.h"
#include "game/framework/JsonFieldReader.h"
#include "game/framework/PlayerDataJson.h"

using Velkor::EEquipmentStatus;
using Velkor::EquipmentManager;
using Velkor::InventoryManager;

namespace {

// Tests the inventory and equipment managers through the saved player record they work on. A test
// fills the record, calls Bind() to attach both managers to it, acts through them and then reads
// the record or the log. The managers are single shared objects, so a test has to bind them to its
// own record before using them. Keys such as ball_ruby come from the shipped catalogues, so
// removing one there can break the tests here.
class InventoryEquipmentTest : public ::testing::Test {
protected:
    InventoryEquipmentTest() : player(std::make_shared<Velkor::PlayerData>()) {}

    void Bind() { Velkor::ShopRecords::InitManagers(catalogue, player); }
    const Velkor::ShopItemDB& Balls() const { return *catalogue.shopItemDBs[0]; }
    const Velkor::ShopItemDB& Pilots() const { return *catalogue.shopItemDBs[1]; }

    Velkor::ShopCatalogue catalogue = Velkor::ShopCatalogue::Load(GAME_ASSETS_DIR);
    std::shared_ptr<Velkor::PlayerData> player;
    engine::LogCapture log;
};

TEST_F(InventoryEquipmentTest, AddingAnOwnedItemWarnsAndStillReachesTheRecord) {
    Bind();
    InventoryManager& inventory = InventoryManager::GetInstance();
    inventory.AddItem("ball_ruby");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "already added"));
    inventory.AddItem("ball_ruby");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Trying to add item, already added! key: ball_ruby"));
    EXPECT_TRUE(inventory.HasItem("ball_ruby"));
    // The warning does not stop the add: the record holds the key twice, while HasItem sees no
    // difference.
    EXPECT_EQ(player->Inventory, (std::vector<std::string>{"ball_ruby", "ball_ruby"}));
}

TEST_F(InventoryEquipmentTest, RewardBlockingCoversOwnedAndBlockedKeysUntilInit) {
    player->Inventory = {"ball_ruby"};
    Bind();
    InventoryManager& inventory = InventoryManager::GetInstance();
    // Blocking reserves a key without giving it to the player.
    inventory.AddAsBlockedForReward("ball_ocean");
    EXPECT_FALSE(inventory.CanSetAsReward("ball_ruby"));
    EXPECT_FALSE(inventory.CanSetAsReward("ball_ocean"));
    EXPECT_TRUE(inventory.CanSetAsReward("ball_lime"));
    // Rebinding drops the block on ball_ocean, but ball_ruby stays unavailable because its
    // ownership is read from the record again.
    Bind();
    EXPECT_TRUE(inventory.CanSetAsReward("ball_ocean"));
    EXPECT_FALSE(inventory.CanSetAsReward("ball_ruby"));
}

TEST_F(InventoryEquipmentTest, UnEquipCallbacksRunOnceForTheItemTheyBelongTo) {
    Bind();
    EquipmentManager& equipment = EquipmentManager::GetInstance();
    std::vector<std::string> calls;
    // The callback is kept for later: it runs when this item is taken off, not when it is put on.
    equipment.Equip("ball_ruby", "BallSkins", [&] { calls.push_back("ruby off"); });
    EXPECT_TRUE(calls.empty()) << "an empty slot has nothing to take off";
    equipment.Equip("ball_ocean", "BallSkins", [&] { calls.push_back("ocean off"); });
    // Runs the callback of ball_ocean and leaves none behind; a null callback is accepted.
    equipment.Equip("ball_lime", "BallSkins", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"ruby off", "ocean off"}));
    // The other slot is untouched by all of it.
    EXPECT_EQ(player->Equipment, (std::vector<std::string>{"ball_lime", ""}));
}

TEST_F(InventoryEquipmentTest, ReEquippingTakesTheItemOffFirstAndReportsTheEquipAgain) {
    player->Equipment = {"", ""};
    Bind();
    std::vector<std::string> calls;
    EquipmentManager& equipment = EquipmentManager::GetInstance();
    // Init is called again to listen for equips. The last argument points at the Equipment array
    // but shares ownership of the whole player record, so the manager writes straight into the
    // record and the array cannot vanish while that pointer is held.
    equipment.Init(
        catalogue.SlotKeys(),
        [&](const std::string& slot, const std::string& item) {
            calls.push_back(slot + "=" + item);
        },
        std::shared_ptr<std::vector<std::string>>(player, &player->Equipment));
    equipment.Equip("pilot_ace", "PilotSkins", [&] { calls.push_back("ace off"); });
    equipment.Equip("pilot_ace", "PilotSkins", nullptr);
    // The second equip of the same item is not skipped: the callback from the first one runs, then
    // the equip is reported again.
    EXPECT_EQ(calls, (std::vector<std::string>{"PilotSkins=pilot_ace", "ace off",
                                               "PilotSkins=pilot_ace"}));
}

TEST_F(InventoryEquipmentTest, AnUnknownSlotWarnsAndUsesSlotZero) {
    Bind();
    EquipmentManager::GetInstance().Equip("pilot_ace", "Hats", nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "No equipment slot with key: Hats was found!!!"));
    // The fallback does not look at the item: a pilot skin ends up in the ball slot.
    EXPECT_EQ(player->Equipment[0], "pilot_ace");
}

TEST_F(InventoryEquipmentTest, StatusesAcrossBothCatalogues) {
    player->Inventory = {"ball_classic", "ball_ruby", "pilot_rookie", "pilot_ace"};
    player->Equipment = {"ball_ruby", "pilot_rookie"};
    // Unlocking is separate from owning, so pilot_legend becomes buyable and shows as NotBought,
    // while ball_gold, which is not in this list, stays Locked.
    player->UnlockedItems = {"pilot_legend"};
    Bind();
    struct Case {
        const Velkor::ShopItemDB* db;
        const char* key;
        EEquipmentStatus status;
    };
    // Worn wins over owned: ball_ruby is in both lists and shows as Equipped, while ball_classic
    // is merely owned and shows as Bought.
    const Case cases[] = {
        {&Balls(), "ball_ruby", EEquipmentStatus::Equipped},
        {&Balls(), "ball_classic", EEquipmentStatus::Bought},
        {&Balls(), "ball_ocean", EEquipmentStatus::NotBought},
        {&Balls(), "ball_gold", EEquipmentStatus::Locked},
        {&Pilots(), "pilot_rookie", EEquipmentStatus::Equipped},
        {&Pilots(), "pilot_ace", EEquipmentStatus::Bought},
        {&Pilots(), "pilot_racer", EEquipmentStatus::NotBought},
        {&Pilots(), "pilot_legend", EEquipmentStatus::NotBought},  // locked, but unlocked
    };
    for (const Case& c : cases) {
        const Velkor::ShopItemData* item = catalogue.FindItem(c.key);
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_EQ(Velkor::ShopRecords::StatusOf(*item, c.db->DBKey()), c.status) << c.key;
    }
}

// A saved record, loaded, bound, changed through the managers and saved at once, reads back
// with the change: the equipment is the record's own array, so no copy step can be missed.
TEST_F(InventoryEquipmentTest, EquipAndAddAreInTheNextSaveAndLoadBack) {
    player->Inventory = {"ball_classic"};
    Bind();
    InventoryManager::GetInstance().AddItem("pilot_ace");
    EquipmentManager::GetInstance().Equip("pilot_ace", "PilotSkins", nullptr);
    const auto saved = Velkor::ToSavedJson(*player);

    auto loaded = std::make_shared<Velkor::PlayerData>();
    Velkor::JsonFieldReader reader;
    Velkor::FromSavedJson(saved, *loaded, reader);
    EXPECT_TRUE(reader.Problems().empty());
    EXPECT_EQ(loaded->Equipment, (std::vector<std::string>{"", "pilot_ace"}));
    // The managers now work on the loaded record, so the answers below cannot come from the one
    // that was saved.
    Velkor::ShopRecords::InitManagers(catalogue, loaded);
    EXPECT_TRUE(InventoryManager::GetInstance().HasItem("pilot_ace"));
    EXPECT_EQ(EquipmentManager::GetInstance().EquippedAtSlot("PilotSkins"), "pilot_ace");
}

TEST_F(InventoryEquipmentTest, SavedRecordWithUnknownKeysAndNegativeBalance) {
    const auto stored = nlohmann::ordered_json::parse(
        R"({"Currencies":{"_money":-40},"Inventory":["ball_ruby","old_hat"],)"
        R"("Equipment":["old_hat","pilot_ace","extra"]})");
    Velkor::JsonFieldReader reader;
    Velkor::FromSavedJson(stored, *player, reader);
    // The stored -40 is read as 0, before the managers are bound.
    EXPECT_EQ(player->Currencies.money(), 0);
    Bind();
    // A key no catalogue knows, and an item worn but never owned: both slots are emptied.
    EXPECT_EQ(player->Equipment[0], "");
    EXPECT_EQ(player->Equipment[1], "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "old_hat"));
    EXPECT_EQ(EquipmentManager::GetInstance().EquippedAtSlot("BallSkins"), "");
    // The unknown key stays in the list, owned but never shown.
    EXPECT_TRUE(InventoryManager::GetInstance().HasItem("old_hat"));
    // The stored text has no UnlockedItems, which leaves ball_gold locked.
    EXPECT_FALSE(InventoryManager::GetInstance().IsUnlocked("ball_gold"));
}

}  // namespace
