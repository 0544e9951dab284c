#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"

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

    /// Starts a routine owned by this component; it runs until its first wait right away and is
    /// stopped when the object is destroyed or switched off. Ignored (with a warning) when the
    /// object is inactive.
    void StartCoroutine(Routine routine);
    /// Stops every routine this component owns.
    void StopAllCoroutines();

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

}  // namespace engine
