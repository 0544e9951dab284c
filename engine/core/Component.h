#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/TypeCastTable.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
struct Collision;
class Collider;

/// A behaviour attached to a game object. Override the life-cycle steps you need; the engine calls
/// them in this order: Awake (once, when the object first becomes active), OnEnable (each time it
/// becomes active and enabled), Start (once, before its first Update), FixedUpdate (each physics
/// step), Update and LateUpdate (each frame), OnDisable, OnDestroy (once, at the end of the frame
/// the object was destroyed in, if it ever woke). A class may declare
/// `static constexpr int kExecutionOrder = N;` to run its steps after (larger N) or before others.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The object this component is attached to; valid for the component's whole life.
    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& Name() const;

    /// Whether this component takes part in the life cycle (an object's flag comes on top).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    int ExecutionOrder() const { return executionOrder_; }
    /// Whether the class overrides a trigger event (or a collision event): contact events pass
    /// the others by.
    bool TakesTriggerEvents() const { return (phases_ & kTriggerEvents) != 0; }
    bool TakesCollisionEvents() const { return (phases_ & kCollisionEvents) != 0; }
    /// The number an engine module gives its own component classes, to know them on a hot path
    /// without a cast; 0 for every other class.
    std::uint8_t ModuleKind() const { return moduleKind_; }
    /// The id of the class the component was added as (kept by its copies); 0 before it is added.
    std::uint32_t ClassId() const { return classId_; }

    /// Starts a routine owned by this component; it runs until its first wait right away and is
    /// stopped when the object is destroyed or switched off. Ignored (with a warning) when the
    /// object is inactive.
    void StartCoroutine(Routine routine);
    /// Stops every routine this component owns.
    void StopAllCoroutines();

    /// The first component of the same object that is a T (see GameObject::GetComponent).
    template <class T>
    T* GetComponent() const;

    // Life-cycle steps.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contact events, delivered after each physics step before the next frame's updates.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    void SetModuleKind(std::uint8_t kind) { moduleKind_ = kind; }

private:
    friend class GameObject;
    friend class Scene;
    static constexpr unsigned kTriggerEvents = 8, kCollisionEvents = 16;  // bits of phases_
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);

    GameObject* owner_ = nullptr;
    CloneFn clone_ = nullptr;
    std::uint32_t classId_ = 0;  // of the most derived class: what the type lookups go by
    int executionOrder_ = 0;
    unsigned phases_ = 0;  // which steps and contact events the class overrides
    std::uint8_t moduleKind_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroyStepRan_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
};

namespace detail {

// The one real cast a class and T ever need: the offset of the T part, or "not a T".
template <class T>
std::int32_t OffsetOfPart(const Component& component) {
    const T* part = dynamic_cast<const T*>(&component);
    if (!part) return TypeCastTable::kNotA;
    return static_cast<std::int32_t>(reinterpret_cast<const char*>(part) -
                                     reinterpret_cast<const char*>(&component));
}

// Never destroyed: a component may be looked up from a static object's destructor.
template <class T>
TypeCastTable& CastTableOf() {
    static TypeCastTable& table = *new TypeCastTable(&OffsetOfPart<T>);
    return table;
}

template <class T>
std::uint32_t ClassIdOf() {
    static const std::uint32_t id = TypeCastTable::NewClassId();
    return id;
}

}  // namespace detail

/// `component` seen as a T (its own class, a base class or an interface), or null, also for a
/// null `component`; goes by its class id, with no dynamic_cast after the first ask per class.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        const std::int32_t offset =
            detail::CastTableOf<std::remove_cv_t<T>>().Offset(*component, component->ClassId());
        if (offset == TypeCastTable::kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
}

/// The same for a component seen through a const pointer.
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
