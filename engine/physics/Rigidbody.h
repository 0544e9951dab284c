#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class b2Body;

namespace engine {

/// `Component::ModuleKind` of a rigid body.
inline constexpr std::uint8_t kRigidbodyKind = 2;

class Collider;
class FixedJoint;
class PhysicsWorld;
class WeldGroup;

/// How AddForce and AddTorque apply their value: a force over the next physics step, an instant
/// impulse, an acceleration (mass ignored) or an instant change of velocity (mass ignored).
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

/// Bits of Rigidbody::Constraints. The plane already fixes z, and rotation about x and y.
enum RigidbodyConstraints : int {
    kConstraintsNone = 0,
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
    kFreezePosition = 14,
    kFreezeRotation = 112,
    kFreezeAll = 126,
};

/// A body simulated in the plane z = 0: it owns x, y and the angle about z of its object. Game code
/// may move the object's transform at any time; the body follows (teleports) at the next physics
/// step. The Box2D body exists while the component is enabled and its object active. Bodies welded
/// together share one Box2D body: each keeps its own settings, which act at its own point.
class Rigidbody : public Component {
public:
    Rigidbody() { SetModuleKind(kRigidbodyKind); }
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// Total mass; 1 unless set.
    float Mass() const { return mass_; }
    /// Total mass (> 0); the inertia follows the colliders' shapes.
    void SetMass(float mass);
    /// Whether the world's gravity pulls this body; switching it on wakes the body.
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    /// A kinematic body ignores gravity, forces and velocity writes and moves only where it is
    /// put; it pushes dynamic bodies and leads the welds it is part of.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    /// Linear and angular damping per second.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    int Constraints() const { return constraints_; }
    /// RigidbodyConstraints bits: frozen x or y position, frozen rotation about z.
    void SetConstraints(int constraints);

    /// World velocity of this body's centre of mass (z is always 0); in a welded group, the
    /// group's velocity at that point.
    glm::vec3 Velocity() const;
    /// Ignored by a kinematic body; kept while the body is off and applied when it comes on. In a
    /// welded group it sets the group moving so that this body's point has `v`, spin kept.
    void SetVelocity(const glm::vec3& v);
    /// Angular velocity in radians per second; only z is simulated. Shared by a welded group.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);

    /// Applies a force at this body's centre of mass (which turns a welded group); z is ignored.
    /// No effect on a kinematic body or group.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Applies a force at a world point, which also turns the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    /// Applies a torque; only its z component acts.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// A sleeping body (or welded group) is not simulated until something touches, pushes or moves
    /// it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// The body's world position (the object's position with the simulated x and y), with the
    /// group moves asked for the next step already made.
    glm::vec3 Position() const;
    /// Moves body and object now (a teleport); its welded group moves with it.
    void SetPosition(const glm::vec3& p);
    /// The object's rotation turned by what the body turned about z (the group turns asked for the
    /// next step included); setting it is a teleport.
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    /// Kinematic: travels to `p` during the next physics step, pushing what it meets. Dynamic:
    /// a teleport.
    void MovePosition(const glm::vec3& p);
    /// World centre of mass of this body alone.
    glm::vec3 WorldCenterOfMass() const;

    /// Moves this body's welded group (every body welded to it, directly or through others) by
    /// `offset` in the plane at the next physics step, after the moves already asked of it; the
    /// transforms follow when that step writes the poses back. Dynamic groups keep their velocity.
    /// Without a Box2D body (component off) the object's transform moves at once.
    void MoveGroupBy(const glm::vec3& offset);
    /// Turns the group by `degrees` (anticlockwise) about the z axis through the world point
    /// `pivot` at the next physics step, after the moves already asked of it; as MoveGroupBy
    /// without a Box2D body.
    void TurnGroupAround(const glm::vec3& pivot, float degrees);

    /// The Box2D body (shared by a welded group), or null while the component is off; valid until
    /// the next physics step.
    b2Body* Body() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class WeldGroup;

    /// The group's body takes the change of a setting.
    void SettingsChanged();
    b2Vec2 WorldPoint() const;  // this body's centre of mass in the world
    void QueueShift();          // the group is listed to make its shift at the next step
    bool GroupLeads() const;    // the group moves only where it is put (kinematic or pinned)
    /// Records the rotation physics last read or wrote, at the member angle `angle`.
    void SyncRotation(const glm::quat& rotation, float angle);
    /// Keeps the rotation in step with a new place in the group (localAngle_ changed).
    void UpdateRestTurn();
    /// The world rotation when the group body is turned by `groupTurn` about z.
    glm::quat RotationAt(const glm::quat& groupTurn) const { return groupTurn * restTurn_; }

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = kConstraintsNone;
    glm::vec3 velocity_{0.0f};  // kept while there is no Box2D body
    glm::vec3 angularVelocity_{0.0f};

    // Runtime state owned by the world; never copied.
    WeldGroup* group_ = nullptr;
    b2Body* body_ = nullptr;                     // the group's body
    b2Transform local_{b2Vec2(0, 0), b2Rot(0)};  // this body's frame in the group body's frame
    float localAngle_ = 0.0f;                    // the angle of local_
    b2Vec2 localCenter_{0.0f, 0.0f};             // centre of mass in the group body's frame
    float centralInertia_ = 0.0f;                // about localCenter_
    bool massDirty_ = true;                      // the two above need computing again
    std::vector<FixedJoint*> welds_;             // welds in force that hold this body
    std::vector<FixedJoint*> waiting_;           // welds waiting for this body to exist
    std::vector<Collider*> colliders_;           // colliders this body carries
    int worldWelds_ = 0;                         // welds of this body to the world
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float syncedAngle_ = 0.0f;                    // this body's angle when syncedRotation_ was read
    glm::quat restTurn_{1.0f, 0.0f, 0.0f, 0.0f};  // rotation at a group body angle of zero
    int depth_ = 0;                               // hierarchy depth, parents are written first
    float worldZ_ = 0.0f;                         // world z, which physics keeps
    std::size_t index_ = 0;                       // place in the world's list of bodies
    unsigned visit_ = 0;  // stamp of the last walk over welds that reached this body
    int part_ = 0;        // which piece of a parting group this body went to
    bool registered_ = false;
    glm::vec2 frozenPosition_{0.0f};  // where the body was last put: frozen axes hold it there
};

}  // namespace engine
