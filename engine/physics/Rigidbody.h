#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class b2Body;

namespace engine {

class PhysicsWorld;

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
/// step. The Box2D body exists while the component is enabled and its object active.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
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

    /// World velocity (z is always 0).
    glm::vec3 Velocity() const;
    /// Ignored by a kinematic body; kept while the body is off and applied when it comes on.
    void SetVelocity(const glm::vec3& v);
    /// Angular velocity in radians per second; only z is simulated.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);

    /// Applies a force at the centre of mass; z is ignored. No effect on a kinematic body.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Applies a force at a world point, which also turns the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    /// Applies a torque; only its z component acts.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// A sleeping body is not simulated until something touches, pushes or moves it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// The body's world position (the object's position with the simulated x and y).
    glm::vec3 Position() const;
    /// Moves body and object now (a teleport).
    void SetPosition(const glm::vec3& p);
    /// The object's rotation turned by what the body turned about z; setting it is a teleport.
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    /// Kinematic: travels to `p` during the next physics step, pushing what it meets. Dynamic:
    /// a teleport.
    void MovePosition(const glm::vec3& p);
    /// World centre of mass.
    glm::vec3 WorldCenterOfMass() const;

    /// The Box2D body, or null while the component is off; valid until the next physics step.
    b2Body* Body() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class WeldGroups;

    void ApplyMass();
    void ApplyType();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = kConstraintsNone;
    glm::vec3 velocity_{0.0f};  // kept while there is no Box2D body
    glm::vec3 angularVelocity_{0.0f};

    // Runtime state owned by the world; never copied.
    b2Body* body_ = nullptr;
    unsigned seenVersion_ = 0;  // transform version right after physics last wrote it
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float syncedAngle_ = 0.0f;  // body angle when syncedRotation_ was read
    int depth_ = 0;             // hierarchy depth, parents are written first
    bool registered_ = false;
    bool driven_ = false;             // moved by game code since the last step
    bool moveQueued_ = false;         // a kinematic MovePosition is under way
    glm::vec2 frozenPosition_{0.0f};  // where the body was last put: frozen axes hold it there
};

}  // namespace engine
