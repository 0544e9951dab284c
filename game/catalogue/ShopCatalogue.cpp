/*
 * Loads the shop's two JSON catalogues and checks them against each other. Load reads the texts
 * and hands them to Parse, which builds the databases in slot order, then checks that keys are
 * unique and that each catalogue holds its own kind of item. The first problem found ends loading
 * with an exception, so a returned catalogue has passed these checks. The lookups walk the
 * databases in that same order.
 */
#include "game/catalogue/ShopCatalogue.h"

#include <map>

#include "game/framework/AssetError.h"
#include "game/framework/AssetLoader.h"
#include "game/framework/DatabaseLoader.h"

namespace Velkor {

namespace {

std::string Text(const std::filesystem::path& path, const std::string& file) {
    return AssetLoader::ReadText(path, file).ValueOrThrow();
}

// A key met twice names the later place, and the earlier one in the message.
void CheckUniqueKeys(const std::vector<std::shared_ptr<ShopItemDB>>& dbs,
                     const std::vector<std::string>& files) {
    std::map<std::string, std::string> seen;  // item key -> where it was first met
    for (size_t d = 0; d < dbs.size(); ++d) {
        const auto& items = dbs[d]->GetElements();
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string field = "elements[" + std::to_string(i) + "].key";
            // emplace leaves an existing entry alone, so `it` then points at the first place. If
            // elements[0] of the ball file and elements[2] of the pilot file share a key, the
            // error is raised for the pilot file's elements[2].key and quotes the ball file's
            // elements[0].key.
            const auto [it, added] = seen.emplace(items[i].ItemKey(), files[d] + " " + field);
            if (!added)
                throw AssetError(
                    files[d], field,
                    "\"" + items[i].ItemKey() + "\" is already the key of " + it->second);
        }
    }
    // Comparing with the first catalogue alone is enough for the two that Parse loads; a third
    // would need comparing with the second as well.
    for (size_t d = 1; d < dbs.size(); ++d) {
        if (dbs[d]->DBKey() == dbs[0]->DBKey())
            throw AssetError(files[d], "dbKey",
                             "\"" + dbs[d]->DBKey() + "\" is already the key of " + files[0]);
    }
}

// The ball catalogue's items are worn by balls, the pilot catalogue's by the pilot: an item of
// the other kind could never be shown, so it stops start-up.
template <class Object>
void CheckItemKinds(const ShopItemDB& db, const std::string& file, const char* field) {
    const auto& items = db.GetElements();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!std::holds_alternative<Object>(items[i].ItemObject()))
            throw AssetError(file, "elements[" + std::to_string(i) + "]",
                             std::string("needs a \"") + field + "\" in this catalogue");
    }
}

}  // namespace

std::vector<std::string> ShopCatalogue::SlotKeys() const {
    std::vector<std::string> keys;
    for (const auto& db : shopItemDBs) keys.push_back(db->DBKey());
    return keys;
}

// The result points at the stored entry, not a copy, so it must not outlive the database or a
// change to its list.
const ShopItemData* ShopCatalogue::FindItem(std::string_view itemKey) const {
    for (const auto& db : shopItemDBs) {
        for (const ShopItemData& item : db->GetElements()) {
            if (item.ItemKey() == itemKey) return &item;
        }
    }
    return nullptr;
}

ShopCatalogue ShopCatalogue::Load(const std::filesystem::path& assetsFolder) {
    return Parse(Text(assetsFolder / kBallSkinsFile, kBallSkinsFile),
                 Text(assetsFolder / kPilotSkinsFile, kPilotSkinsFile));
}

ShopCatalogue ShopCatalogue::Parse(std::string_view ballSkins, std::string_view pilotSkins) {
    ShopCatalogue catalogue;
    catalogue.shopItemDBs.push_back(
        DatabaseLoader<ShopItemDB>::Parse(ballSkins, kBallSkinsFile).ValueOrThrow());
    catalogue.shopItemDBs.push_back(
        DatabaseLoader<ShopItemDB>::Parse(pilotSkins, kPilotSkinsFile).ValueOrThrow());
    // File names are matched to the databases by index, so both lists need the same order.
    CheckUniqueKeys(catalogue.shopItemDBs, {kBallSkinsFile, kPilotSkinsFile});
    CheckItemKinds<BallSkinMaterial>(*catalogue.shopItemDBs[0], kBallSkinsFile, "material");
    CheckItemKinds<PilotSkinModel>(*catalogue.shopItemDBs[1], kPilotSkinsFile, "model");
    return catalogue;
}

}  // namespace Velkor
