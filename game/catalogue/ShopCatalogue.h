#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/ShopItemDB.h"

namespace Velkor {

/// The game's catalogues in slot order (0: ball skins, 1: pilot skins), read once at start-up.
/// Item keys are unique over all catalogues and the catalogue keys differ.
struct ShopCatalogue {
    static constexpr const char* kBallSkinsFile = "shop/ball_skins.json";
    static constexpr const char* kPilotSkinsFile = "shop/pilot_skins.json";

    std::vector<std::shared_ptr<ShopItemDB>> shopItemDBs;

    /// The catalogue keys in slot order: the equipment's slot keys.
    std::vector<std::string> SlotKeys() const;
    /// The entry with `itemKey` in any catalogue, or nullptr.
    const ShopItemData* FindItem(std::string_view itemKey) const;

    /// Reads both catalogues; a bad file or a repeated key throws the AssetError naming the
    /// file and the field.
    [[nodiscard]] static ShopCatalogue Load(const std::filesystem::path& assetsFolder);
    /// The same from the texts of the two files.
    [[nodiscard]] static ShopCatalogue Parse(std::string_view ballSkins,
                                             std::string_view pilotSkins);
};

}  // namespace Velkor
