#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Velkor {

class ShopCallBacks;

/// What the catalogue's skins put on in the scene: a material per ball skin and a pilot model
/// template per pilot skin, by item key, and the keys of the two slots they go into. Built with
/// the scene; the models are templates of that scene.
class SkinLooks {
public:
    SkinLooks(std::string ballSlotKey, std::string pilotSlotKey)
        : ballSlotKey_(std::move(ballSlotKey)), pilotSlotKey_(std::move(pilotSlotKey)) {}

    void AddBallMaterial(const std::string& itemKey, std::shared_ptr<engine::Material> material);
    void AddPilotModel(const std::string& itemKey, engine::GameObject* model);

    /// The material of ball skin `itemKey`; null for any other key.
    std::shared_ptr<engine::Material> BallMaterial(const std::string& itemKey) const;
    /// The model template of pilot skin `itemKey`; null for any other key.
    engine::GameObject* PilotModel(const std::string& itemKey) const;
    /// The shared owner of `material` when it is a ball skin's; null otherwise.
    std::shared_ptr<engine::Material> Share(const engine::Material* material) const;

    /// Raises the equip signal of `itemKey` in slot `slotKey`: OnBallSkinChagnge with its
    /// material for the ball slot, OnCharacterSkinChagnge with its model for any other slot.
    /// An item without a look of that kind raises nothing and writes a warning.
    void AnnounceEquipped(ShopCallBacks& callBacks, const std::string& slotKey,
                          const std::string& itemKey) const;

    const std::string& BallSlotKey() const { return ballSlotKey_; }
    const std::string& PilotSlotKey() const { return pilotSlotKey_; }

private:
    std::string ballSlotKey_, pilotSlotKey_;
    std::map<std::string, std::shared_ptr<engine::Material>> ballMaterials_;
    std::map<std::string, engine::Ref<engine::GameObject>> pilotModels_;
};

}  // namespace Velkor
