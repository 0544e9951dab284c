/*
 * Equips the skins queued beforehand, then announces what the ball and pilot slots hold through
 * the game's shop callbacks, skipping empty slots.
 */
#include "game/shop/ApplyEquippedSkinsSystem.h"

#include "engine/core/Log.h"
#include "game/catalogue/EquipmentManager.h"
#include "game/catalogue/InventoryManager.h"

namespace Velkor {

void ApplyEquippedSkinsSystem::RequestEquipOnStart(std::string itemKey) {
    requested_.push_back(std::move(itemKey));
}

void ApplyEquippedSkinsSystem::OnInit() {
    if (!looks) {
        // Returning here leaves requested_ untouched, so queued keys wait for a later start that
        // has looks.
        engine::Log::Error("ApplyEquippedSkinsSystem has no skin looks");
        return;
    }
    // Must come before the slots are read, so that a skin equipped from the queue is announced in
    // this same start.
    EquipRequested();
    const EquipmentManager& equipment = EquipmentManager::GetInstance();
    for (const std::string& slot : {looks->BallSlotKey(), looks->PilotSlotKey()}) {
        const std::string item = equipment.EquippedAtSlot(slot);
        if (!item.empty()) looks->AnnounceEquipped(game->shopCallBacks, slot, item);
    }
}

void ApplyEquippedSkinsSystem::EquipRequested() {
    for (const std::string& key : requested_) {
        const bool ball = looks->BallMaterial(key) != nullptr;
        if (!ball && !looks->PilotModel(key)) {
            engine::Log::Warning("No skin with key '" + key + "' to wear");
            continue;
        }
        InventoryManager& inventory = InventoryManager::GetInstance();
        if (!inventory.HasItem(key)) inventory.AddItem(key);
        EquipmentManager::GetInstance().Equip(
            key, ball ? looks->BallSlotKey() : looks->PilotSlotKey(), nullptr);
    }
    // The queue is static and outlives this system; clearing it makes each request apply only
    // once.
    requested_.clear();
}

}  // namespace Velkor
