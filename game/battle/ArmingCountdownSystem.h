#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

class ShootingSystem;

/// Counts the guns' arming time down on the battle screen ("Guns ready in 3"), so that the
/// quiet first seconds of a fight read as time to steer; the banner goes once the guns are armed.
class ArmingCountdownSystem : public GameSystem, public IIniting, public IUpdating {
public:
    void OnInit() override;
    void OnUpdate() override;

    // Scene-set.
    engine::Ref<ShootingSystem> shooting;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::ui::Text> text;

private:
    void Show();
};

}  // namespace Velkor
