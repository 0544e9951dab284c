/*
 * Turns catalogue JSON into shop items and rejects bad combinations of fields on the way. One
 * ReadAsset fills the catalogue's own fields, the other a single entry, with the helpers above
 * them reading its status, unlock and look. Status is read before the unlock, whose validity
 * depends on it. Picture names are derived from the key rather than read.
 */
#include "game/catalogue/ShopItemDB.h"

#include <algorithm>
#include <utility>

#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

constexpr int kMostPrice = 1000000;
constexpr int kMostMilestone = 100000;

EEquipmentStatus ReadStatus(const AssetReader& reader) {
    return reader.Enum<EEquipmentStatus>("defaultStatus",
                                         {{"NotBought", EEquipmentStatus::NotBought},
                                          {"Bought", EEquipmentStatus::Bought},
                                          {"Equipped", EEquipmentStatus::Equipped},
                                          {"Locked", EEquipmentStatus::Locked}});
}

BallSkinMaterial ReadMaterial(const AssetReader& m) {
    BallSkinMaterial material;
    material.color = AssetValues::HexColor(m, "color");
    material.gloss = AssetValues::Number(m, "gloss", 0.0f, 1.0f);
    // The pattern is optional; without it the material stays Plain and the check below asks for no
    // patternColor.
    if (m.Has("pattern")) {
        using P = EBallPattern;
        material.pattern = m.Enum<P>("pattern", {{"Plain", P::Plain},
                                                 {"Stripes", P::Stripes},
                                                 {"Dots", P::Dots},
                                                 {"Wedges", P::Wedges},
                                                 {"Band", P::Band},
                                                 {"Checker", P::Checker},
                                                 {"Swirl", P::Swirl}});
    }
    // A pattern without its colour would be drawn in a colour nobody chose.
    if (material.pattern != EBallPattern::Plain)
        material.patternColor = AssetValues::HexColor(m, "patternColor");
    return material;
}

PilotSkinModel ReadModel(const AssetReader& m) {
    PilotSkinModel model;
    model.helmet = AssetValues::HexColor(m, "helmet");
    model.suit = AssetValues::HexColor(m, "suit");
    model.visor = AssetValues::HexColor(m, "visor", model.visor);
    // Takes the helmet colour as its fallback, so the helmet has to be read first.
    model.trim = AssetValues::HexColor(m, "trim", model.helmet);
    if (m.Has("helmetStyle")) {
        using S = EHelmetStyle;
        model.style = m.Enum<S>("helmetStyle", {{"Dome", S::Dome},
                                                {"Crest", S::Crest},
                                                {"Antenna", S::Antenna},
                                                {"Horns", S::Horns},
                                                {"Crown", S::Crown}});
    }
    return model;
}

// Exactly one milestone; only a locked item can be unlocked.
SkinUnlock ReadUnlock(const AssetReader& reader, EEquipmentStatus status) {
    SkinUnlock unlock;
    // A locked item may leave the milestone out; all three counts then stay 0 and Any() is false.
    if (!reader.Has("unlock")) return unlock;
    if (status != EEquipmentStatus::Locked)
        reader.Fail("unlock", "only a \"Locked\" item is unlocked");
    const AssetReader u = reader.Child("unlock");
    int given = 0;
    // Each name is paired with the address of its field in `unlock`, so one loop reads whichever
    // is given. The lower bound 1 keeps 0 free to mean that a milestone is not set.
    for (auto [name, field] :
         {std::pair{"level", &unlock.level}, std::pair{"missions", &unlock.missions},
          std::pair{"streak", &unlock.streak}}) {
        if (!u.Has(name)) continue;
        *field = AssetValues::Integer(u, name, 1, kMostMilestone);
        ++given;
    }
    // {"level": 5} counts 1 and passes; {} counts 0 and {"level": 5, "streak": 3} counts 2, so
    // both of those fail.
    if (given != 1) u.Fail("", "needs exactly one of \"level\", \"missions\" and \"streak\"");
    u.RejectUnknownFields();
    return unlock;
}

ShopItemObject ReadObject(const AssetReader& reader) {
    const bool material = reader.Has("material"), model = reader.Has("model");
    // Equal flags mean both fields or neither, so one comparison catches the two bad cases.
    if (material == model) reader.Fail("", "needs exactly one of \"material\" and \"model\"");
    if (material) return ReadMaterial(reader.Child("material"));
    return ReadModel(reader.Child("model"));
}

}  // namespace

bool ShopItemDB::Holds(const std::string& itemKey) const {
    const auto& items = GetElements();
    return std::any_of(items.begin(), items.end(),
                       [&](const ShopItemData& item) { return item.ItemKey() == itemKey; });
}

void ShopItemDB::AddElement() {
    // The base call comes first: the entry has to exist before CurrentIndex() is used to find it.
    Database<ShopItemData>::AddElement();
    elementsList[static_cast<size_t>(CurrentIndex())].SetKey(dbKey);
}

void ReadAsset(const AssetReader& reader, ShopItemDB& db) {
    db.DisplayName = AssetValues::Name(reader, "DisplayName");
    db.dbKey = reader.String("dbKey");
    if (db.dbKey.empty()) reader.Fail("dbKey", "must not be empty");
}

void ReadAsset(const AssetReader& reader, ShopItemData& item) {
    item.key = reader.String("key");
    // An empty string in the equipment array means nothing is worn, so an item with an empty key
    // could not be told from an empty slot.
    if (item.key.empty()) reader.Fail("key", "must not be empty");
    item.price = AssetValues::Integer(reader, "price", 0, kMostPrice);
    item.defaultStatus = ReadStatus(reader);
    item.unlock = ReadUnlock(reader, item.defaultStatus);
    item.itemData = ReadObject(reader);
    // Every skin's pictures are drawn from its look; their names say which item and which one.
    const std::string pictures = "skins/" + item.key + "/";
    // The key "gold" gives skins/gold/icon, skins/gold/fill and skins/gold/outline, so unique item
    // keys keep the names apart.
    item.sprite = pictures + "icon";
    item.RewardFill = pictures + "fill";
    item.RewardOutLine = pictures + "outline";
}

}  // namespace Velkor
