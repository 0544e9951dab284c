#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/machine/SpawningObjectComponent.h"

namespace Velkor {

/// A foot: its ground block turns solid when the battle starts, so the machine can stand.
class FootSpawningObjectComponent : public SpawningObjectComponent {
public:
    void ActivateInGame() override;

    engine::Ref<engine::Collider> touchGroundBlock;  // scene-set
};

}  // namespace Velkor
