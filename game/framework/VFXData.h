#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/EVFXType.h"

namespace Velkor {

/// One kind of pooled effect: its template (carrying a particle system), its kind and how many
/// copies its ring holds.
struct VFXData {
    engine::Ref<engine::GameObject> _prefab;
    EVFXType _type = EVFXType::EnemieBallExplosion;
    int _poolSize = 1;

    engine::GameObject* Prefab() const { return _prefab.get(); }
    EVFXType Type() const { return _type; }
    int PoolSize() const { return _poolSize; }
};

}  // namespace Velkor
