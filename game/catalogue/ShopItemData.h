#pragma once

#include <string>
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

#include "game/catalogue/EEquipmentStatus.h"

namespace Velkor {

/// The second colour a ball skin lays over its main one.
enum class EBallPattern { Plain, Stripes, Dots, Wedges, Band, Checker, Swirl };

/// The material a ball skin puts on every ball of the hull.
struct BallSkinMaterial {
    glm::vec4 color{1.0f};
    float gloss = 0.5f;  // 0 matte to 1 mirror-like highlight
    EBallPattern pattern = EBallPattern::Plain;
    glm::vec4 patternColor{1.0f};
};

/// What the pilot wears on the helmet.
enum class EHelmetStyle { Dome, Crest, Antenna, Horns, Crown };

/// The look of a pilot skin: the colours and the helmet of its character model.
struct PilotSkinModel {
    glm::vec4 helmet{1.0f};
    glm::vec4 suit{1.0f};
    glm::vec4 visor{0.10f, 0.12f, 0.18f, 1.0f};
    glm::vec4 trim{1.0f};  // badge and helmet ornament
    EHelmetStyle style = EHelmetStyle::Dome;
};

/// What earns a locked skin its place among the skins for sale: one milestone of the player's
/// record. A skin without one (every skin for sale from the start) has all three at 0.
struct SkinUnlock {
    int level = 0;     // levels won
    int missions = 0;  // daily missions claimed, all types together
    int streak = 0;    // days in a row the daily reward was claimed

    bool Any() const { return level > 0 || missions > 0 || streak > 0; }
};

/// What an item applies; consumers take the alternative they expect (std::get_if) and treat
/// any other one as no object.
using ShopItemObject = std::variant<std::monostate, BallSkinMaterial, PilotSkinModel>;

/// One catalogue entry: a skin with its price, pictures and default status.
class ShopItemData {
public:
    int Price() const { return price; }
    void SetPrice(int value) { price = value; }
    const std::string& Icon() const { return sprite; }
    void SetIcon(std::string value) { sprite = std::move(value); }
    const ShopItemObject& ItemObject() const { return itemData; }
    void SetItemObject(ShopItemObject value) { itemData = std::move(value); }
    const std::string& ItemKey() const { return key; }
    /// Sets the key, but only once the item has its object: a bare entry keeps its key.
    void SetKey(std::string_view value);

    /// A default item: given for free and worn while its slot is empty.
    bool IsDefault() const { return defaultStatus == EEquipmentStatus::Equipped; }
    /// Cannot be bought until its key is among the player's unlocked items.
    bool IsLockedByDefault() const { return defaultStatus == EEquipmentStatus::Locked; }

    int price = 0;
    std::string sprite;  // picture names (the pictures are drawn by the game's code)
    std::string RewardFill;
    std::string RewardOutLine;
    ShopItemObject itemData;
    std::string key;  // unique over all catalogues
    EEquipmentStatus defaultStatus = EEquipmentStatus::NotBought;
    SkinUnlock unlock;  // only a locked item has one
};

}  // namespace Velkor
