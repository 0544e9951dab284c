#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/shop/ShopItemData.h"

namespace Velkor {

/// What the skins of the catalogues put on the scene: the material of each ball skin and the
/// pilot model (an inactive template) of each pilot skin, by item key. Made by the scene from
/// the catalogue's looks; a key of the other kind, or unknown, reads as no object.
class SkinObjects {
public:
    std::shared_ptr<engine::Material> MaterialOf(const std::string& itemKey) const;
    engine::GameObject* ModelOf(const std::string& itemKey) const;

    void AddMaterial(const std::string& itemKey, std::shared_ptr<engine::Material> material) {
        materials[itemKey] = std::move(material);
    }
    void AddModel(const std::string& itemKey, engine::GameObject* model) {
        models[itemKey] = model;
    }

private:
    std::map<std::string, std::shared_ptr<engine::Material>> materials;
    std::map<std::string, engine::Ref<engine::GameObject>> models;
};

}  // namespace Velkor
