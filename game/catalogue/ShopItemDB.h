#pragma once

#include <string>

#include "game/catalogue/ShopItemData.h"
#include "game/framework/Database.h"

namespace Velkor {

class AssetReader;

/// A catalogue of one kind of item; its key is also the key of the equipment slot its items
/// go into.
class ShopItemDB : public Database<ShopItemData> {
public:
    const std::string& DBKey() const { return dbKey; }
    /// Whether an entry of this catalogue has `itemKey`.
    bool Holds(const std::string& itemKey) const;

    /// Appends an empty entry and offers it the catalogue key (an entry without object keeps
    /// its empty key).
    void AddElement() override;

    std::string DisplayName;  // the shop tab's label
    std::string dbKey;
};

/// Reads the catalogue's own fields ("DisplayName", "dbKey").
void ReadAsset(const AssetReader& reader, ShopItemDB& db);
/// Reads one entry: "key", "price", "defaultStatus", a locked item's optional "unlock"
/// ({"level"|"missions"|"streak": N}), and "material" (a ball skin) or "model"
/// (a pilot skin). The picture names are made from the key.
void ReadAsset(const AssetReader& reader, ShopItemData& item);

}  // namespace Velkor
