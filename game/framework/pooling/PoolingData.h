/*
 * Carries one pool's settings, given at construction, to PoolingSystem, whose InitPool overload
 * with loose arguments builds it.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/pooling/IPoolData.h"

namespace Velkor::Pooling {

/// A pool definition made in code; it keeps no components at hand.
class PoolingData : public IPoolData {
public:
    // Takes dontDestroy before poolTime, while Pool's constructor takes them the other way round;
    // bool and float convert silently, so swapped arguments still compile.
    PoolingData(engine::GameObject* prefab, int capacity, bool dontDestroy, float poolTime)
        : capacity_(capacity), poolTime_(poolTime), dontDestroy_(dontDestroy), prefab_(prefab) {}

    int Capacity() const override { return capacity_; }
    float PoolTime() const override { return poolTime_; }
    bool DontDestroy() const override { return dontDestroy_; }
    engine::GameObject* Prefab() const override { return prefab_.get(); }
    std::vector<engine::Component*> Components() const override { return {}; }

private:
    int capacity_;
    float poolTime_;
    bool dontDestroy_;
    engine::Ref<engine::GameObject> prefab_;
};

}  // namespace Velkor::Pooling
