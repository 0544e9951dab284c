#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

class PhysicsWorld;

/// Which collider pairs touch after each physics step, turned into enter, stay and exit events
/// and delivered to the components of the objects involved. Pairs are keyed by the colliders'
/// instance ids, so a pair is the same across sub-steps and fixtures.
class ContactTracker {
public:
    /// Gathers this step's touching pairs from Box2D, from the triggers kept out of it and from
    /// the trigger pairs Box2D skips (two non-dynamic bodies), and queues their events.
    void Collect(PhysicsWorld& world);
    /// Calls the queued events on the components; handlers may change anything.
    void Deliver();
    /// Remembers the relative velocity of a pair that started touching inside a sub-step.
    void RecordImpact(const Collider& a, const Collider& b, const b2Vec2& velocityOfBRelativeToA);
    /// Drops every pair of a collider that is going away, without events.
    void Forget(Collider& c);
    void Clear();

private:
    enum class Stage { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider> a, b;
        unsigned epochA = 0, epochB = 0;  // the colliders' epochs when the pair began
        bool trigger = false;
        unsigned seen = 0;  // step in which the pair was last found touching
        bool kept = false;  // at rest in that step: its points were kept, not gathered again
        std::array<b2Vec2, Collision::kMaxContacts> points{};
        std::array<float, Collision::kMaxContacts> separations{};
        int pointCount = 0;
        b2Vec2 normal{0.0f, 0.0f};            // from a towards b
        b2Vec2 relativeVelocity{0.0f, 0.0f};  // of b relative to a
    };
    struct Event {
        Stage stage;
        Pair pair;
    };

    static std::uint64_t Key(const Collider& a, const Collider& b);
    static bool Current(const Pair& p);
    Pair& Touch(Collider& a, Collider& b, bool trigger);
    bool KeepResting(const Collider& a, const Collider& b, bool trigger);
    void AddSolidContact(b2Contact& contact, Collider& a, Collider& b);
    void FindLooseTriggerPairs(PhysicsWorld& world);
    void FindNonDynamicTriggerPairs(PhysicsWorld& world);
    void DeliverToSide(const Event& e, Collider& self, Collider& other, bool selfIsA);

    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::unordered_map<std::uint64_t, b2Vec2> impacts_;
    std::vector<Event> events_;
    std::vector<std::pair<std::uint64_t, Stage>> order_;  // pairs seen this step, in found order
    std::vector<b2AABB> boxes_;                           // scratch: a trigger's fixture boxes
    std::vector<b2Fixture*> candidates_;                  // scratch: fixtures near a trigger
    unsigned step_ = 0;
};

}  // namespace engine
