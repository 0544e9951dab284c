#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <box2d/box2d.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/EngineModule.h"
#include "engine/core/MovedTransforms.h"
#include "engine/core/Ray.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WeldGroup.h"

namespace engine {

class Collider;
class FixedJoint;
class GameObject;
class Transform;
class Rigidbody;

/// Every layer.
inline constexpr int kAllLayers = -1;
/// Every layer but 2 ("Ignore Raycast").
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);

/// The physics of the running engine: one Box2D world in the plane z = 0 with its bodies,
/// colliders and welds, the layer collision matrix, queries and contact events. Reach it with
/// `Engine::Current().Module<PhysicsWorld>()`. Each physics step it takes the transforms game code
/// moved, simulates, writes poses back (x, y, angle about z; z kept) and then delivers contact
/// events, outside Box2D's callbacks.
class PhysicsWorld : public EngineModule,
                     private b2ContactFilter,
                     private b2DestructionListener,
                     private b2ContactListener {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The physics world of the current engine, created on first use.
    static PhysicsWorld& Current();
    /// The current engine's physics world if it exists (null during engine teardown).
    static PhysicsWorld* Find();

    const PhysicsSettings& Settings() const { return settings_; }
    /// Takes effect from the next physics step (gravity at once).
    void SetSettings(const PhysicsSettings& settings);

    /// Whether layers a and b (0..31) stop touching each other; symmetric; applies to triggers too.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersCollide(int a, int b) const { return (rows_[a] >> b) & 1u; }

    /// First collider along the ray within `maxDistance` on a layer of `mask`. Each collider is
    /// treated as its plane outline extruded over the depth its 3D shape covers along z, so a ray
    /// from a camera looking along +z meets what is in front first.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      int mask = kDefaultRaycastLayers,
                                      bool includeTriggers = true);
    std::optional<RaycastHit> Raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      int mask = kDefaultRaycastLayers,
                                      bool includeTriggers = true);
    /// Colliders on a layer of `mask` that overlap the sphere, each once; pointers valid until the
    /// objects are destroyed.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         int mask = kAllLayers, bool includeTriggers = true);
    /// The same for a box of the given half size and rotation.
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                      int mask = kAllLayers, bool includeTriggers = true);

    /// Number of rigid bodies and colliders currently simulated.
    std::size_t BodyCount() const { return bodies_.size(); }
    std::size_t ColliderCount() const { return colliders_.size(); }
    /// Number of Box2D bodies that carry rigid bodies: one for each welded group.
    std::size_t GroupCount() const { return groups_.size(); }
    /// The Box2D world, for tools and benchmarks; never step it directly.
    b2World& B2World() { return world_; }

    /// How game code moved bodies in one physics step: writes of a Box2D body's pose or velocity
    /// for it, and the bodies whose moved transforms were read back into physics to make them.
    struct StepCounts {
        int groupsPlaced = 0;   // groups put where a member's moved transform says
        int groupsShifted = 0;  // groups moved or turned by MoveGroupBy / TurnGroupAround
        int bodiesSynced = 0;   // bodies whose moved transform physics read back
        int BodyWrites() const { return groupsPlaced + groupsShifted; }
    };
    /// The counts of the last physics step, with what game code did since the step before it
    /// (teleports between steps included); for tests and tools.
    const StepCounts& LastStepCounts() const { return lastCounts_; }

    int Order() const override { return -100; }
    void FixedStep(double dt) override;
    void BeforeSceneUnload() override;

private:
    friend class Rigidbody;
    friend class Collider;
    friend class FixedJoint;
    friend class ContactTracker;

    // Registration, called by the components' enable and disable steps.
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddJoint(FixedJoint& j);
    void RemoveJoint(FixedJoint& j);
    void QueueCollider(Collider& c);  // attach or re-shape it at the next step
    void TriggerChanged(Collider& c);
    void QueueMove(WeldGroup& g);
    void QueueShift(WeldGroup& g);
    void CountFrozen(int delta) { frozenCount_ += delta; }

    // Welded groups: made, joined and parted one weld at a time.
    WeldGroup& CreateGroup(const b2BodyDef& def);
    WeldGroup& CreateGroupLike(const b2Body& body);
    void DestroyGroup(WeldGroup& g);
    void TryWeld(FixedJoint& j);
    void Wait(FixedJoint& j, Rigidbody& rb);
    void StopWaiting(FixedJoint& j);
    void Unweld(FixedJoint& j);
    void Merge(WeldGroup& a, WeldGroup& b);
    bool StillJoined(Rigidbody& from, const Rigidbody& to);
    void SplitApart(WeldGroup& g);
    int LabelPart(Rigidbody& start, int part, const Rigidbody* stop);

    // The step, in order.
    void TakeMoves();
    void SyncBodies();
    void ShiftGroups(float dt);
    void SyncColliders();
    void ApplyMemberGravity();
    void Simulate(float dt);
    void WriteBack();
    void SortByDepth(std::vector<Rigidbody*>& list, int minDepth, int maxDepth);

    void SyncBodyFromTransform(Rigidbody& rb);
    void PlaceGroupAt(Rigidbody& rb);
    void AfterBodySync(Rigidbody& rb);
    void AttachCollider(Collider& c);
    void DetachCollider(Collider& c);
    void ReshapeCollider(Collider& c);
    void MoveShapes(Collider& c, b2Body& to, const b2Transform& toFrame);
    void RebuildFixtures(Collider& c, b2Body& body, std::vector<ShapePart> parts);
    void RefilterCollider(Collider& c);
    void AddTriggerProxies(Collider& c);
    void RemoveTriggerProxies(Collider& c);
    void MoveTriggerProxies(Collider& c, const b2Vec2& displacement);
    template <class F>
    void QueryEveryFixture(const b2AABB& box, F fn);
    b2Body* CreateStaticBodyFor(Collider& c);
    Rigidbody* FindCarrier(Collider& c) const;
    b2Transform BodyFrame(const Collider& c) const;
    std::vector<ShapePart> ToBodyFrame(const ShapeOutline& outline, const Collider& c) const;
    void ApplyFrozenAxes();
    void FlushMovesIfIdle();
    std::vector<Collider*> OverlapShape(const b2Shape& shape, float zc, float zh, int mask,
                                        bool includeTriggers);

    // Box2D callbacks: they only read and record.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
    void BeginContact(b2Contact* contact) override;

    b2World world_;
    b2DynamicTree triggerTree_;  // loose triggers: out of Box2D's broad phase, found by queries
    PhysicsSettings settings_;
    std::array<std::uint32_t, 32> rows_{};  // bit b of row a: layers a and b touch
    // Each list below knows every item's place in it (the item's index field), so that adding or
    // removing one costs the same however many there are.
    struct BodyWatch {
        Rigidbody* rb;
        const Transform* transform;
        const GameObject* object;
        unsigned version;  // transform version right after physics last wrote or read it
        int layer;         // object layer its own colliders were filtered with
    };
    BodyWatch& Seen(const Rigidbody& rb);

    MovedTransforms moved_;          // transforms of bodies and loose colliders moved since
                                     // physics last wrote or read them
    std::vector<BodyWatch> bodies_;  // packed
    std::vector<std::unique_ptr<WeldGroup>> groups_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> loose_;         // colliders whose transform is not a body's: watched
    std::vector<Collider*> triggers_;      // trigger colliders
    std::vector<Collider*> queued_;        // colliders to attach or re-shape at the next step
    std::vector<FixedJoint*> orphans_;     // welds waiting for a rigid body on their own object
    std::vector<WeldGroup*> moving_;       // groups with a kinematic move under way
    std::vector<WeldGroup*> shifted_;      // groups with a shift asked for the next step
    std::vector<WeldGroup*> placed_;       // scratch: groups game code moved this step
    std::vector<Rigidbody*> written_;      // scratch: bodies whose pose is written back
    std::vector<Rigidbody*> movedBodies_;  // scratch: bodies whose transform moved
    std::vector<Collider*> movedLoose_;    // scratch: loose colliders whose transform moved
    std::vector<std::size_t> depthStart_;  // scratch of SortByDepth
    std::vector<Rigidbody*> sorted_;       // scratch of SortByDepth
    int frozenCount_ = 0;                  // bodies with a frozen position axis
    unsigned visitStamp_ = 0;
    int unsteppedMoves_ = 0;  // proxies Box2D buffered since the last step
    StepCounts counts_;       // since the last step ended
    StepCounts lastCounts_;
    ContactTracker contacts_;
};

}  // namespace engine
