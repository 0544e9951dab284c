#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IIniting.h"
#include "game/framework/ShopUIScreen.h"
#include "game/shop/SkinLooks.h"

namespace Velkor {

/// The shop's preview stand: the balls wear the ball skin last tapped, the pilots the pilot skin,
/// each tab shows its own stand, and a puff plays on every change (a bigger one on a purchase).
class ShopPreviewSystem : public GameSystemWithScreen<ShopUIScreen>, public IIniting {
public:
    void OnInit() override;

    engine::Ref<engine::Transform> BallPreviewRenderersParent;
    std::vector<engine::Ref<engine::MeshRenderer>> ballPreviewRenderers;  // collected at OnInit
    std::vector<engine::Ref<engine::Transform>> CharacterPreviewParentsArr;
    std::vector<engine::Ref<engine::GameObject>> disableEnable;  // the stand of page i
    engine::Ref<engine::ParticleSystem> buyNewPS;
    engine::Ref<engine::ParticleSystem> changeSkinPS;
    std::shared_ptr<const SkinLooks> looks;  // owns the ball skins' materials

private:
    void OnBuyNew();
    void ChangeView(int ind);
    void ChangeBallView(engine::Material* material);
    void ChangeBodyView(engine::GameObject* model);
    static void Play(engine::ParticleSystem* effect);
};

}  // namespace Velkor
