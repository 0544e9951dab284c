/*
 * Recycles copies of template objects by moving their records between two static tables keyed by
 * template name: idle ones in poolDictionary, taken ones in busyDictionary. InitPool registers a
 * definition, which GetObject requires, and fills the queue through Extend. GetObject takes from
 * the front; Pool finds a taken copy by instance id and HandBack puts it at the back. A timed
 * return remembers the lease of its taking, so it cannot end a later one.
 */
#include "game/framework/pooling/PoolingSystem.h"

#include <cmath>

#include "engine/core/Api.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/pooling/PoolingData.h"

namespace Velkor::Pooling {

namespace {

IPoolData& RequireDefinition(const std::string& name) {
    auto it = PoolingSystem::dataDictionary.find(name);
    if (it == PoolingSystem::dataDictionary.end()) {
        throw ConfigurationError::MissingKey(name, "the object pools");
    }
    return *it->second;
}

// The holder of a pool; made again if it has gone (a scene load that no restart announced).
engine::Transform& Holder(const std::string& name) {
    // For a new name operator[] adds an empty reference, which is then filled just like one whose
    // holder has gone.
    engine::Ref<engine::Transform>& holder = PoolingSystem::objectGroupDictinary[name];
    if (!holder) {
        engine::GameObject* go = engine::GameObject::Create("[POOL] " + name + " group");
        if (RequireDefinition(name).DontDestroy()) engine::DontDestroyOnLoad(go);
        holder = &go->transform();
    }
    return *holder;
}

// Parameters are taken by value because the coroutine goes on after its caller has returned.
engine::Task PoolLater(engine::Ref<engine::GameObject> copy, std::uint64_t lease, int ms) {
    co_await engine::DelayMs(ms);
    // The copy may have been destroyed or recalled meanwhile (a restart clears the pools), or
    // handed back and taken again: that later taking is not this timer's to end.
    if (!copy) co_return;
    const PoolingSystem::PooledObject* out = PoolingSystem::FindBusy(copy->GetInstanceID());
    // Taken as lease 5, handed back early and taken again as lease 8: the timer holding 5 sees 8
    // and does nothing.
    if (out && out->lease == lease) PoolingSystem::Pool(copy.get());
}

}  // namespace

void PoolingSystem::Init(const std::vector<std::shared_ptr<IPoolData>>& definitions, int capacity) {
    if (capacity > 0) baseCapacity = capacity;
    for (const auto& definition : definitions) InitPool(definition);
}

void PoolingSystem::InitPool(engine::GameObject* prefab, int capacity, bool dontDestroy,
                             float poolTime) {
    InitPool(std::make_shared<PoolingData>(prefab, capacity, dontDestroy, poolTime));
}

void PoolingSystem::InitPool(std::shared_ptr<IPoolData> definition) {
    engine::GameObject* prefab = definition ? definition->Prefab() : nullptr;
    if (!prefab) throw ConfigurationError("A pool definition has no template.");
    const std::string name = prefab->Name();
    // The first definition of a name wins; a later one is ignored, even if its capacity or pool
    // time differs.
    if (dataDictionary.count(name)) return;
    // With a baseCapacity of 10, a capacity of 0 makes 10 copies; if both are 0 the pool starts
    // empty and GetObject grows it.
    const int count = definition->Capacity() > 0 ? definition->Capacity() : baseCapacity;
    // Stored before Holder and Extend run, since they look the definition up by name and throw
    // when it is missing.
    dataDictionary[name] = std::move(definition);
    if (poolDictionary.count(name) && objectGroupDictinary[name]) return;
    poolDictionary[name].clear();
    objectGroupDictinary.erase(name);
    Holder(name);
    for (int i = 0; i < count; ++i) Extend(name);
}

void PoolingSystem::Extend(const std::string& name) {
    IPoolData& definition = RequireDefinition(name);
    engine::GameObject* prefab = definition.Prefab();
    if (!prefab) throw ConfigurationError("The template of the pool '" + name + "' is gone.");
    engine::GameObject* copy = engine::Instantiate(*prefab);
    if (definition.DontDestroy()) engine::DontDestroyOnLoad(copy);
    PooledObject record{copy, {}};
    for (engine::Component* wanted : definition.Components()) {
        for (engine::Component* c : copy->GetComponents<engine::Component>()) {
            // Compares exact classes and stops at the first match, so two listed components of one
            // class share a single entry: the copy's first of that class.
            if (typeid(*c) == typeid(*wanted)) {
                record.components[std::type_index(typeid(*c))] = c;
                break;
            }
        }
    }
    copy->transform().SetParent(&Holder(name));
    copy->SetActive(false);
    poolDictionary[name].push_back(std::move(record));
}

engine::GameObject* PoolingSystem::GetObject(const engine::GameObject& prefab) {
    const std::string& name = prefab.Name();
    const IPoolData& definition = RequireDefinition(name);
    auto& queue = poolDictionary[name];
    while (!queue.empty() && !queue.front().object) queue.pop_front();  // destroyed meanwhile
    // Extend pushes onto this same queue, and the reference to it stays valid, so front() has a
    // record below.
    if (queue.empty()) Extend(name);
    PooledObject record = std::move(queue.front());
    queue.pop_front();
    engine::GameObject* copy = record.object.get();
    // Counts from 1, as 0 marks an idle record. The counter is shared by all pools and Clear does
    // not reset it, so an old timer cannot match a new taking.
    record.lease = ++lastLease;
    busyDictionary[name].emplace_back(copy->GetInstanceID(), std::move(record));
    // Has to follow the busy entry: the timed Pool reads the lease from there and does nothing for
    // a copy it cannot find.
    if (definition.PoolTime() > 0.0f) Pool(copy, definition.PoolTime());
    copy->transform().SetParent(nullptr);
    copy->SetActive(true);
    return copy;
}

void PoolingSystem::Pool(engine::GameObject* copy) {
    if (copy) {
        for (auto& [name, busy] : busyDictionary) {
            for (std::size_t i = 0; i < busy.size(); ++i) {
                // Returns at once because HandBack erases from the list being walked.
                if (busy[i].first == copy->GetInstanceID()) return HandBack(name, i);
            }
        }
    }
    throw ConfigurationError::MissingKey(copy ? copy->Name() : "null",
                                         "the copies taken from the object pools");
}

void PoolingSystem::HandBack(const std::string& name, std::size_t busyIndex) {
    auto& busy = busyDictionary[name];
    // Moved out first, because the erase destroys this slot and shifts the later indexes.
    PooledObject record = std::move(busy[busyIndex].second);
    busy.erase(busy.begin() + static_cast<std::ptrdiff_t>(busyIndex));
    record.lease = 0;
    engine::GameObject* copy = record.object.get();
    // A copy destroyed while out just leaves the busy list; the queue is not refilled until
    // GetObject finds it empty.
    if (!copy) return;
    copy->transform().SetParent(&Holder(name));
    copy->SetActive(false);
    poolDictionary[name].push_back(std::move(record));
}

void PoolingSystem::Pool(engine::GameObject* copy, float delay) {
    if (!copy) return;
    const PooledObject* out = FindBusy(copy->GetInstanceID());
    // Unlike the immediate Pool, a copy that is not out is ignored here rather than reported by a
    // throw.
    if (!out) return;
    // Rounds to the nearest millisecond: 1.5 seconds becomes 1500.
    PoolLater(copy, out->lease, static_cast<int>(std::lround(delay * 1000.0f)));
}

// Searches the busy lists of all pools. The pointer leads into a vector, so taking or handing back
// a copy can invalidate it; use it at once.
PoolingSystem::PooledObject* PoolingSystem::FindBusy(int instanceId) {
    for (auto& [name, busy] : busyDictionary) {
        for (auto& entry : busy) {
            if (entry.first == instanceId) return &entry.second;
        }
    }
    return nullptr;
}

void PoolingSystem::PoolEverything(const engine::GameObject& prefab) {
    auto it = busyDictionary.find(prefab.Name());
    if (it == busyDictionary.end()) return;
    while (!it->second.empty()) HandBack(it->first, 0);
}

void PoolingSystem::Clear() {
    // Walks a copy because the loop erases from dataDictionary itself.
    const auto definitions = dataDictionary;
    for (const auto& [name, definition] : definitions) {
        if (!definition->DontDestroy()) {
            poolDictionary.erase(name);
            dataDictionary.erase(name);
            objectGroupDictinary.erase(name);
        } else if (auto it = busyDictionary.find(name); it != busyDictionary.end()) {
            while (!it->second.empty()) HandBack(name, 0);
        }
    }
    // Drops the records of scene-bound copies still out. Their pending timers then find nothing,
    // and an immediate Pool call on such a copy throws.
    busyDictionary.clear();
}

std::size_t PoolingSystem::IdleCount(const std::string& name) {
    auto it = poolDictionary.find(name);
    return it == poolDictionary.end() ? 0 : it->second.size();
}

std::size_t PoolingSystem::BusyCount(const std::string& name) {
    auto it = busyDictionary.find(name);
    return it == busyDictionary.end() ? 0 : it->second.size();
}

}  // namespace Velkor::Pooling
