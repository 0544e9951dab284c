#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Velkor {

/// Notifications between the shop screen and the skin systems and previews of one scene load.
class ShopCallBacks {
public:
    engine::Event<engine::GameObject*> OnPreviewCharacterSkinChagnge;
    engine::Event<std::shared_ptr<engine::Material>> OnPreviewBallSkinChagnge;
    engine::Event<engine::GameObject*> OnCharacterSkinChagnge;
    engine::Event<std::shared_ptr<engine::Material>> OnBallSkinChagnge;
    engine::Event<> OnBuyNewSkin;
    engine::Event<int> OnChangeShopPanel;
};

}  // namespace Velkor
