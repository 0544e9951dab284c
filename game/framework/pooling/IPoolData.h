#pragma once

#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Velkor::Pooling {

/// The definition of one object pool.
class IPoolData {
public:
    virtual ~IPoolData() = default;
    /// Copies made when the pool is created; 0 or less: the pooling system's base capacity.
    virtual int Capacity() const = 0;
    /// Seconds of real time after which a taken copy comes back by itself; 0 or less: never.
    virtual float PoolTime() const = 0;
    /// Whether the pool and its copies survive scene loads.
    virtual bool DontDestroy() const = 0;
    /// The template copied; null once it has been destroyed.
    virtual engine::GameObject* Prefab() const = 0;
    /// Components of the template whose copies each pooled object keeps at hand, by class.
    virtual std::vector<engine::Component*> Components() const = 0;
};

}  // namespace Velkor::Pooling
