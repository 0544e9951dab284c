#pragma once

#include "engine/core/Transform.h"
#include "game/framework/EVFXType.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

class CharacterComponent;

/// A small enemy whose pilot is hit leaves the fight: its whole machine is hidden. The player
/// and the main enemy are never removed this way.
class ExplosionSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;
    void OnDestroy() override;

private:
    void CheckExplosion(engine::Transform* spawnParent, EVFXType vfxType, bool connectToParent);
    static void Explosion(CharacterComponent& characterComponent);
};

}  // namespace Velkor
