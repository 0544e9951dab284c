// The two skin catalogues: the shipped content, and the files that must stop start-up.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/catalogue/ShopCatalogue.h"
#include "game/framework/AssetError.h"

using Velkor::AssetError;
using Velkor::ShopCatalogue;

namespace {

// Checks the shipped catalogues as a pair, then feeds ShopCatalogue::Parse small JSON texts with
// one fault per case and compares the file and field the error names. The helpers build those
// texts: entries go into a catalogue's element list, and a ball catalogue and a pilot catalogue
// make up the pair to parse. Extra text for a ball entry lands inside its closing brace, so it can
// add a second item object. The last test sets keys on items by hand, without any JSON.
std::string Ball(const std::string& key, const std::string& extra = "") {
    return R"({"key":")" + key +
           R"(","price":10,"defaultStatus":"NotBought","material":{"color":"#FF0000","gloss":0.5})" +
           extra + "}";
}
std::string Pilot(const std::string& key) {
    return R"({"key":")" + key +
           R"(","price":10,"defaultStatus":"NotBought","model":{"helmet":"#FF0000","suit":"#00FF00"}})";
}
// Entries are passed as ready text, so the caller puts the comma between two of them.
std::string Db(const std::string& dbKey, const std::string& elements) {
    return R"({"DisplayName":"T","dbKey":")" + dbKey + R"(","elements":[)" + elements + "]}";
}

TEST(Catalogue, ShippedCataloguesAreCompleteWithKeysUniqueOverBoth) {
    const ShopCatalogue catalogue = ShopCatalogue::Load(GAME_ASSETS_DIR);
    ASSERT_EQ(catalogue.shopItemDBs.size(), 2u);
    EXPECT_GE(catalogue.shopItemDBs[0]->GetElementsCount(), 12);
    EXPECT_GE(catalogue.shopItemDBs[1]->GetElementsCount(), 8);
    // One set serves both slots, so a key used by a ball and again by a pilot fails at the insert.
    std::set<std::string> keys;
    for (size_t slot = 0; slot < 2; ++slot) {
        int defaults = 0;
        for (const Velkor::ShopItemData& item : catalogue.shopItemDBs[slot]->GetElements()) {
            EXPECT_TRUE(keys.insert(item.ItemKey()).second) << item.ItemKey();
            EXPECT_FALSE(item.Icon().empty() || item.RewardFill.empty() ||
                         item.RewardOutLine.empty())
                << item.ItemKey();
            // Ball skins carry a material, pilot skins a model.
            const bool ball = std::get_if<Velkor::BallSkinMaterial>(&item.ItemObject()) != nullptr;
            // get_if gives null when the variant holds another type, so these checks tie slot 0 to
            // materials and slot 1 to models.
            const bool pilot = std::get_if<Velkor::PilotSkinModel>(&item.ItemObject()) != nullptr;
            EXPECT_EQ(ball, slot == 0) << item.ItemKey();
            EXPECT_EQ(pilot, slot == 1) << item.ItemKey();
            defaults += item.IsDefault() ? 1 : 0;
        }
        EXPECT_EQ(defaults, 1) << "one free item worn from the start per slot";
    }
    EXPECT_NE(catalogue.SlotKeys()[0], catalogue.SlotKeys()[1]);
}

TEST(Catalogue, BadFilesNameTheFileAndTheField) {
    struct Case {
        const char* what;
        std::string balls, pilots;
        std::string file, field;
    };
    // A faultless partner, so that an error can come from the ball text alone.
    const std::string pilots = Db("P", Pilot("p1"));
    // A repeated key or slot is blamed on its second occurrence, which is in the pilot file when
    // the two files share it. Several faults are made by editing good text: replace with length 0
    // inserts before the found word, and replacing "10" with "-5" turns the price negative.
    const Case cases[] = {
        {"a key repeated in the other catalogue", Db("B", Ball("b1") + "," + Ball("x")),
         Db("P", Pilot("p1") + "," + Pilot("x")), ShopCatalogue::kPilotSkinsFile,
         "elements[1].key"},
        {"a key repeated in one catalogue", Db("B", Ball("b1") + "," + Ball("b1")), pilots,
         ShopCatalogue::kBallSkinsFile, "elements[1].key"},
        {"both catalogues on one slot", Db("P", Ball("b1")), pilots, ShopCatalogue::kPilotSkinsFile,
         "dbKey"},
        {"an empty key", Db("B", Ball("")), pilots, ShopCatalogue::kBallSkinsFile,
         "elements[0].key"},
        {"both a material and a model", Db("B", Ball("b1", R"(,"model":{})")), pilots,
         ShopCatalogue::kBallSkinsFile, "elements[0]"},
        {"a pilot skin among the ball skins", Db("B", Pilot("b1")), pilots,
         ShopCatalogue::kBallSkinsFile, "elements[0]"},
        {"a ball skin among the pilot skins", Db("B", Ball("b1")), Db("P", Ball("p1")),
         ShopCatalogue::kPilotSkinsFile, "elements[0]"},
        {"a pattern nobody draws",
         Db("B", Ball("b1").replace(Ball("b1").find("\"gloss\""), 0, R"("pattern":"Zigzag",)")),
         pilots, ShopCatalogue::kBallSkinsFile, "elements[0].material.pattern"},
        {"a pattern without its colour",
         Db("B", Ball("b1").replace(Ball("b1").find("\"gloss\""), 0, R"("pattern":"Dots",)")),
         pilots, ShopCatalogue::kBallSkinsFile, "elements[0].material.patternColor"},
        {"a helmet nobody makes", Db("B", Ball("b1")),
         Db("P", Pilot("p1").replace(Pilot("p1").find("\"suit\""), 0, R"("helmetStyle":"Hat",)")),
         ShopCatalogue::kPilotSkinsFile, "elements[0].model.helmetStyle"},
        {"a negative price", Db("B", Ball("b1").replace(Ball("b1").find("10"), 2, "-5")), pilots,
         ShopCatalogue::kBallSkinsFile, "elements[0].price"},
    };
    for (const Case& c : cases) {
        try {
            (void)ShopCatalogue::Parse(c.balls, c.pilots);
            // Reached only if Parse did not throw; it records the failure and lets the loop go on
            // to the remaining cases.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), c.file) << c.what;
            EXPECT_EQ(e.Field(), c.field) << c.what << ": " << e.what();
        }
    }
}

TEST(Catalogue, AnEntryWithoutItemObjectKeepsItsKey) {
    Velkor::ShopItemDB db;
    db.dbKey = "BallSkins";
    db.AddElement();
    EXPECT_EQ(db.GetElements().back().ItemKey(), "");
    Velkor::ShopItemData item;
    // This call leaves ItemKey() empty because the item has no object yet; after SetItemObject the
    // same call makes it return "k".
    item.SetKey("k");
    EXPECT_EQ(item.ItemKey(), "");
    item.SetItemObject(Velkor::BallSkinMaterial{});
    item.SetKey("k");
    EXPECT_EQ(item.ItemKey(), "k");
}

}  // namespace
