/*
 * Keeps the shop's preview stand in step with the shop's callbacks. OnInit collects the ball
 * renderers and subscribes one handler per signal with this system as the owner; from then on the
 * callbacks drive everything. A handler changes materials, models or visible stands first and then
 * starts its particle effect through Play, which accepts a missing effect.
 */
#include "game/shop/ShopPreviewSystem.h"

#include "engine/core/Api.h"
#include "game/framework/GameData.h"

namespace Velkor {

void ShopPreviewSystem::OnInit() {
    // The list is rebuilt from the parent's children, so without a parent it stays empty and a
    // ball skin change only plays the effect.
    ballPreviewRenderers.clear();
    if (BallPreviewRenderersParent) {
        for (auto* renderer : BallPreviewRenderersParent->gameObject()
                                  ->GetComponentsInChildren<engine::MeshRenderer>(true))
            ballPreviewRenderers.emplace_back(renderer);
    }
    ShopCallBacks& callbacks = game->shopCallBacks;
    callbacks.OnPreviewBallSkinChagnge.Add([this](auto* material) { ChangeBallView(material); },
                                           this);
    callbacks.OnPreviewCharacterSkinChagnge.Add([this](auto* model) { ChangeBodyView(model); },
                                                this);
    callbacks.OnChangeShopPanel.Add([this](int ind) { ChangeView(ind); }, this);
    callbacks.OnBuyNewSkin.Add([this] { OnBuyNew(); }, this);
}

void ShopPreviewSystem::ChangeBallView(engine::Material* material) {
    // The signal carries a bare pointer while the renderers take a shared one, so the owner is
    // looked up in looks. Without looks nothing changes and no effect plays.
    const std::shared_ptr<engine::Material> shared = looks ? looks->Share(material) : nullptr;
    if (!shared) return;  // not a ball skin's material
    for (const auto& renderer : ballPreviewRenderers) {
        if (renderer) renderer->SetSharedMaterial(shared);
    }
    Play(changeSkinPS.get());
}

void ShopPreviewSystem::ChangeBodyView(engine::GameObject* model) {
    for (const auto& parent : CharacterPreviewParentsArr) {
        if (!parent) continue;
        // Taken off the stand at once: a second change in the same frame must not count the
        // model whose destruction waits for the frame's end.
        while (parent->ChildCount() > 0) {
            // Always index 0: taking a child off shifts the others down, and it is also what lets
            // the loop end.
            engine::Transform* old = parent->GetChild(0);
            old->SetParent(nullptr, false);
            old->gameObject()->SetActive(false);
            engine::Destroy(old->gameObject());
        }
        // Each stand gets its own copy, switched on because the template may be inactive. A null
        // model leaves the stands empty.
        if (model) engine::Instantiate(*model, parent.get(), false)->SetActive(true);
    }
    Play(changeSkinPS.get());
}

void ShopPreviewSystem::ChangeView(int ind) {
    for (size_t i = 0; i < disableEnable.size(); ++i) {
        // An index with no stand, such as 2 with two stands, hides them all.
        if (disableEnable[i]) disableEnable[i]->SetActive(static_cast<int>(i) == ind);
    }
    Play(changeSkinPS.get());
}

void ShopPreviewSystem::OnBuyNew() { Play(buyNewPS.get()); }

void ShopPreviewSystem::Play(engine::ParticleSystem* effect) {
    if (effect) effect->Play();
}

}  // namespace Velkor
