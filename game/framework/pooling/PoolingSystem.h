#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/pooling/IPoolData.h"

namespace Velkor::Pooling {

/// The general object pools, keyed by the template's name (two templates of the same name share
/// a pool). Static: the pools survive scene loads; Clear at a restart drops the scene-bound ones
/// and recalls the copies of the others. A pool never runs dry: an empty one grows by a copy.
class PoolingSystem {
public:
    /// One pooled copy and its components (those the definition names) by class.
    struct PooledObject {
        engine::Ref<engine::GameObject> object;
        std::unordered_map<std::type_index, engine::Ref<engine::Component>> components;
        std::uint64_t lease = 0;  // which taking of the copy this is; 0 while idle
    };

    /// Creates a pool per definition; a `baseCapacity` above 0 replaces the stored one first.
    static void Init(const std::vector<std::shared_ptr<IPoolData>>& definitions, int baseCapacity);
    /// Creates the pool of the definition's template unless one of that name exists.
    static void InitPool(std::shared_ptr<IPoolData> definition);
    static void InitPool(engine::GameObject* prefab, int capacity, bool dontDestroy,
                         float poolTime);
    /// Takes an idle copy (a new one when none is idle), switched on and without a parent.
    /// Throws a ConfigurationError for a template that has no pool.
    static engine::GameObject* GetObject(const engine::GameObject& prefab);
    /// Hands a taken copy back: under its pool's holder, switched off. Throws a
    /// ConfigurationError for an object that is not out.
    static void Pool(engine::GameObject* copy);
    /// Hands a copy back after `delay` seconds of real time, if it is still out by then on the
    /// same taking (handed back early and taken again, it is left alone).
    static void Pool(engine::GameObject* copy, float delay);
    /// Hands back every copy of that template that is out.
    static void PoolEverything(const engine::GameObject& prefab);
    /// At a scene restart: forgets the pools that do not survive loads, recalls the copies of
    /// those that do.
    static void Clear();

    /// Idle copies of the pool `name` (0 for an unknown name).
    static std::size_t IdleCount(const std::string& name);
    /// Copies of the pool `name` that are out.
    static std::size_t BusyCount(const std::string& name);
    /// The record of the copy with that instance id while it is out; null otherwise.
    static PooledObject* FindBusy(int instanceId);
    /// The component of class T of a copy that is out, if its definition named that class.
    template <class T>
    static T* GetPooledComponent(const engine::GameObject& copy) {
        const PooledObject* out = FindBusy(copy.GetInstanceID());
        if (!out) return nullptr;
        auto it = out->components.find(std::type_index(typeid(T)));
        return it == out->components.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    static inline int baseCapacity = 0;
    static inline std::uint64_t lastLease = 0;
    static inline std::map<std::string, std::shared_ptr<IPoolData>> dataDictionary;
    static inline std::map<std::string, engine::Ref<engine::Transform>> objectGroupDictinary;
    static inline std::map<std::string, std::deque<PooledObject>> poolDictionary;
    // Per pool, the copies that are out by instance id, in the order they were taken.
    static inline std::map<std::string, std::vector<std::pair<int, PooledObject>>> busyDictionary;

private:
    static void Extend(const std::string& name);
    static void HandBack(const std::string& name, std::size_t busyIndex);
};

}  // namespace Velkor::Pooling
