#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ShapePart.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody;
class PhysicsWorld;

inline constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
/// `Component::ModuleKind` of every collider.
inline constexpr std::uint8_t kColliderKind = 1;

/// Base of the sphere, box and capsule colliders. A collider belongs to the rigid body on its own
/// object or on the nearest parent that has one; without any it stands still where its object is.
/// Its Box2D fixtures exist while it is enabled and active.
class Collider : public Component {
public:
    Collider() { SetModuleKind(kColliderKind); }
    Collider(const Collider& other);
    ~Collider() override;

    /// Triggers report overlaps and push nothing; switchable at any time.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Offset of the shape in the object's local space.
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& c);
    /// The rigid body this collider moves with, or null; valid until the next physics step.
    Rigidbody* AttachedRigidbody() const { return attached_; }

    /// The outline in world space from the object's current transform.
    ShapeOutline WorldOutline() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Appends this shape's pieces in world space; `zCenter`/`zHalf` give its depth along z.
    virtual void BuildOutline(ShapeOutline& out) const = 0;
    /// Re-shapes the fixtures after a size change.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class WeldGroup;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};

    // Runtime state owned by the world; never copied.
    Rigidbody* attached_ = nullptr;
    b2Body* staticBody_ = nullptr;  // own body when no rigid body carries it
    std::vector<b2Fixture*> fixtures_;
    std::vector<int> triggerProxies_;    // a loose trigger's boxes in the world's trigger tree
    std::vector<ShapePart> localParts_;  // pieces in the body's frame, as the fixtures were built
    glm::mat4 shapeKey_{1.0f};           // the world matrix seen from the body's frame for them
    bool shapeKeyValid_ = false;
    float zCenter_ = 0.0f;
    float zHalf_ = 0.0f;
    unsigned seenVersion_ = 0;
    int layer_ = -1;
    bool registered_ = false;
    bool needsAttach_ = false;
    bool shapeDirty_ = false;
    bool queued_ = false;        // in the world's queue of colliders to attach or re-shape
    unsigned contactEpoch_ = 0;  // bumped when the collider leaves: its contact pairs lapse
    float staticAngle_ = 0.0f;
    std::size_t looseIndex_ = kNotListed;    // place in the world's polled list, if there
    std::size_t triggerIndex_ = kNotListed;  // place in the world's trigger list, if there
    std::size_t index_ = 0;                  // place in the world's list of colliders
};

}  // namespace engine
