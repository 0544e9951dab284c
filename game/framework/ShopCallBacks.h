#pragma once

#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Velkor {

/// Notifications between the shop screen and the skin previews of one scene load.
class ShopCallBacks {
public:
    engine::Event<engine::GameObject*> OnPreviewCharacterSkinChagnge;
    engine::Event<engine::Material*> OnPreviewBallSkinChagnge;
    engine::Event<engine::GameObject*> OnCharacterSkinChagnge;
    engine::Event<engine::Material*> OnBallSkinChagnge;
    engine::Event<> OnBuyNewSkin;
    engine::Event<int> OnChangeShopPanel;
};

}  // namespace Velkor
