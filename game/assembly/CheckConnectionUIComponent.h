#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/machine/SpawningObjectComponent.h"

namespace Velkor {

/// The on-screen marker of one check point: its base picture until the hull reaches the point,
/// then its connected picture.
class CheckConnectionUIComponent : public engine::Component {
public:
    void Connected();
    void Disconnected();
    bool IsConnected() const { return connected; }

    void Start() override;

    // Scene-set.
    engine::Ref<engine::ui::Image> image;
    engine::ui::SpriteRef connectedSprite;
    engine::ui::SpriteRef baseSprite;
    engine::Ref<engine::Animator> animator;
    std::string animTriggerName = "Connected";
    std::string startAnimName = "Appear";

    engine::Ref<SpawningObjectComponent> spawningObject;
    engine::Ref<engine::Transform> checkPoint;  // the point the marker stays over

private:
    bool connected = false;
};

}  // namespace Velkor
