#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/IInjectable.h"
#include "game/framework/pooling/IPoolData.h"

namespace Velkor::Pooling {

/// A pool definition kept among the game's resources (Resources::RegisterAsset under the
/// "Pooling" folder).
class Pool : public IPoolData, public IInjectable {
public:
    Pool() = default;
    Pool(engine::GameObject* prefab, int capacity, float poolTime, bool dontDestroy)
        : capacity_(capacity), poolTime_(poolTime), dontDestroy_(dontDestroy), prefab_(prefab) {}

    int Capacity() const override { return capacity_; }
    float PoolTime() const override { return poolTime_; }
    bool DontDestroy() const override { return dontDestroy_; }
    engine::GameObject* Prefab() const override { return prefab_.get(); }
    std::vector<engine::Component*> Components() const override;

    /// Fills the component list with every component of the template.
    void GetComponents();

private:
    int capacity_ = 0;
    float poolTime_ = 0.0f;
    bool dontDestroy_ = false;
    engine::Ref<engine::GameObject> prefab_;
    std::vector<engine::Ref<engine::Component>> cachedComponents_;
};

}  // namespace Velkor::Pooling
