/*
 * Maps item keys to the materials and models of skins and turns an equip into the matching scene
 * signal. The two Add methods fill the maps; AnnounceEquipped then picks the map by slot, looks
 * the item up and invokes the callback, or logs a warning when there is nothing to show.
 */
#include "game/shop/SkinLooks.h"

#include "engine/core/Log.h"
#include "game/framework/ShopCallBacks.h"

namespace Velkor {

void SkinLooks::AddBallMaterial(const std::string& itemKey,
                                std::shared_ptr<engine::Material> material) {
    // Adding a key a second time replaces its material.
    ballMaterials_[itemKey] = std::move(material);
}

void SkinLooks::AddPilotModel(const std::string& itemKey, engine::GameObject* model) {
    pilotModels_[itemKey] = model;
}

std::shared_ptr<engine::Material> SkinLooks::BallMaterial(const std::string& itemKey) const {
    const auto it = ballMaterials_.find(itemKey);
    return it == ballMaterials_.end() ? nullptr : it->second;
}

engine::GameObject* SkinLooks::PilotModel(const std::string& itemKey) const {
    const auto it = pilotModels_.find(itemKey);
    return it == pilotModels_.end() ? nullptr : it->second.get();
}

std::shared_ptr<engine::Material> SkinLooks::Share(const engine::Material* material) const {
    // Compares addresses, not contents, so an equal copy of a ball material is not found.
    for (const auto& [key, owned] : ballMaterials_) {
        if (owned.get() == material) return owned;
    }
    return nullptr;
}

void SkinLooks::AnnounceEquipped(ShopCallBacks& callBacks, const std::string& slotKey,
                                 const std::string& itemKey) const {
    // The slot alone decides the kind: a ball slot item without a material goes to the warning and
    // is not tried as a pilot model.
    if (slotKey == ballSlotKey_) {
        if (const auto material = BallMaterial(itemKey)) {
            callBacks.OnBallSkinChagnge.Invoke(material.get());
            return;
        }
    } else if (engine::GameObject* model = PilotModel(itemKey)) {
        callBacks.OnCharacterSkinChagnge.Invoke(model);
        return;
    }
    engine::Log::Warning("No look for item '" + itemKey + "' of slot " + slotKey +
                         "; the skin is not applied");
}

}  // namespace Velkor
