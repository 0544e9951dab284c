/*
 * Reads the skin catalogues and their entries from assets and tells whether a catalogue has a
 * given item. One ReadAsset takes a catalogue's names; the other takes an entry's key, price and
 * status, then its look, which is either a ball material or a pilot model. The picture names are
 * not read but derived from the entry's key.
 */
#include "game/shop/ShopItemDB.h"

#include <algorithm>

#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

constexpr int kMostPrice = 1000000;

EEquipmentStatus ReadStatus(const AssetReader& reader) {
    return reader.Enum<EEquipmentStatus>("defaultStatus",
                                         {{"NotBought", EEquipmentStatus::NotBought},
                                          {"Bought", EEquipmentStatus::Bought},
                                          {"Equipped", EEquipmentStatus::Equipped},
                                          {"Locked", EEquipmentStatus::Locked}});
}

ShopItemObject ReadObject(const AssetReader& reader) {
    const bool material = reader.Has("material"), model = reader.Has("model");
    // Equal flags mean that both or neither were given, and then the kind of skin cannot be told.
    if (material == model) reader.Fail("", "needs exactly one of \"material\" and \"model\"");
    if (material) {
        const AssetReader m = reader.Child("material");
        return BallSkinMaterial{AssetValues::HexColor(m, "color"),
                                AssetValues::Number(m, "gloss", 0.0f, 1.0f)};
    }
    const AssetReader m = reader.Child("model");
    return PilotSkinModel{AssetValues::HexColor(m, "helmet"), AssetValues::HexColor(m, "suit")};
}

}  // namespace

bool ShopItemDB::Holds(const std::string& itemKey) const {
    const auto& items = GetElements();
    return std::any_of(items.begin(), items.end(),
                       [&](const ShopItemData& item) { return item.ItemKey() == itemKey; });
}

void ShopItemDB::AddElement() {
    Database<ShopItemData>::AddElement();
    // The entry at CurrentIndex after the base call is the one keyed, so this cannot come before
    // it.
    elementsList[static_cast<size_t>(CurrentIndex())].SetKey(dbKey);
}

void ReadAsset(const AssetReader& reader, ShopItemDB& db) {
    db.DisplayName = reader.String("DisplayName");
    db.dbKey = reader.String("dbKey");
    if (db.dbKey.empty()) reader.Fail("dbKey", "must not be empty");
}

void ReadAsset(const AssetReader& reader, ShopItemData& item) {
    item.key = reader.String("key");
    if (item.key.empty()) reader.Fail("key", "must not be empty");
    // Both ends of the range are meant to be usable, so a price of 0 is accepted.
    item.price = AssetValues::Integer(reader, "price", 0, kMostPrice);
    item.defaultStatus = ReadStatus(reader);
    item.itemData = ReadObject(reader);
    // Every skin's pictures are drawn from its look; their names say which item and which one.
    const std::string pictures = "skins/" + item.key + "/";
    // Key "gold" gives "skins/gold/icon", "skins/gold/fill" and "skins/gold/outline"; renaming a
    // key therefore also changes which pictures are looked for.
    item.sprite = pictures + "icon";
    item.RewardFill = pictures + "fill";
    item.RewardOutLine = pictures + "outline";
}

}  // namespace Velkor
