/*
 * Draws one shop tile in one of four looks: not bought, owned, worn or locked. Each status setter
 * first calls Reset to wipe the previous look, then turns on its own parts and records the status
 * that Status() reports. A part that is not set is skipped, so a tile may do without one.
 */
#include "game/shop/PanelItem.h"

namespace Velkor {

namespace {

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void PanelItem::SetItemData(const ShopItemData& entry, engine::ui::SpriteRef icon) {
    itemKey = entry.ItemKey();
    if (priceText) priceText->SetText(std::to_string(entry.Price()));
    if (iconImage) iconImage->SetSprite(std::move(icon));
    if (lockText) lockText->SetText(UnlockLabel(entry.unlock));
}

std::string PanelItem::UnlockLabel(const SkinUnlock& unlock) {
    // The first positive requirement wins, in the order level, missions, streak: level 15 with
    // missions 6 reads "LEVEL 15".
    if (unlock.level > 0) return "LEVEL " + std::to_string(unlock.level);
    if (unlock.missions > 0) return std::to_string(unlock.missions) + " MISSIONS";
    if (unlock.streak > 0) return std::to_string(unlock.streak) + " DAYS";
    return "";
}

void PanelItem::AddOnClick(std::function<void(const std::string&)> onClick) {
    if (!button) return;
    // The key is read at the press, so a later SetItemData changes what is reported; `onClick`
    // must not be empty.
    button->onClick().AddListener([this, onClick = std::move(onClick)] { onClick(itemKey); });
}

void PanelItem::Reset() {
    Show(lockView.get(), false);
    Show(priceHolder.get(), false);
    Show(checkmark.get(), false);
    if (borderImage) {
        borderImage->SetSprite(defaultBorder);
        borderImage->SetColor(defaultBorderColor);
    }
    if (button) button->SetInteractable(true);
}

void PanelItem::SetNotBought() {
    Reset();
    Show(priceHolder.get(), true);
    status = EEquipmentStatus::NotBought;
}

void PanelItem::SetNotEquipped() {
    Reset();
    Show(checkmark.get(), true);
    status = EEquipmentStatus::Bought;
}

void PanelItem::SetEquipped() {
    Reset();
    Show(checkmark.get(), true);
    if (borderImage) {
        borderImage->SetSprite(selectedBorder);
        borderImage->SetColor(selectedBorderColor);
    }
    status = EEquipmentStatus::Equipped;
}

void PanelItem::SetLocked() {
    Reset();
    Show(lockView.get(), true);
    // Has to follow Reset, which makes the button pressable again.
    if (button) button->SetInteractable(false);
    status = EEquipmentStatus::Locked;
}

}  // namespace Velkor
