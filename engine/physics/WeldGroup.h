#pragma once

#include <cstddef>
#include <vector>

#include <box2d/box2d.h>

namespace engine {

class Rigidbody;

/// Rigid bodies welded together, simulated as one Box2D body with the shapes of every member. A
/// body on its own is a group of one. The group's type, mass, damping and gravity follow from its
/// members' settings; each member keeps its own pose in the body's frame.
class WeldGroup {
public:
    explicit WeldGroup(b2Body* body) : body_(body) {}

    b2Body* Body() const { return body_; }
    const std::vector<Rigidbody*>& Members() const { return members_; }
    void Add(Rigidbody& member);
    void Remove(Rigidbody& member);

    /// Recomputes the body's type, mass, inertia, damping, gravity and rotation lock from the
    /// members; call after any change to them or to their shapes.
    void Refresh();
    /// Whether the body is kinematic and stays so however `member` is set, because another
    /// member leads it, with every member's mass worked out: Refresh would change nothing.
    bool StaysLed(const Rigidbody& member) const;
    /// Members with gravity pull at their own points when only some of them use it.
    bool MixedGravity() const { return mixedGravity_; }
    /// Applies each gravity member's weight at its centre of mass, for the next physics step.
    void ApplyMemberGravity(const b2Vec2& gravity);

    /// A rigid motion game code asked of the whole group, made at the next step: a turn by `angle`
    /// about the world's origin, then a move by `offset`.
    struct Shift {
        float angle = 0.0f;
        b2Vec2 offset{0.0f, 0.0f};
        /// Where the motion takes the world point `p`.
        b2Vec2 Apply(const b2Vec2& p) const { return b2Mul(b2Rot(angle), p) + offset; }
    };

    /// A member was moved by game code since the last step: the group follows it.
    bool driven = false;
    /// `shift` is asked for; the group is in the world's list of shifted groups.
    bool shifted = false;
    Shift shift;
    /// The body's pose when its members' transforms were last written; valid while `written`.
    b2Transform writtenPose;
    bool written = false;
    /// A kinematic move is under way: its velocity is cleared after the step.
    bool moveQueued = false;
    /// The member whose transform places the group at the next step.
    Rigidbody* pendingMember = nullptr;
    std::size_t index = 0;  // place in the world's list of groups

private:
    static void ComputeMemberMass(Rigidbody& m);

    b2Body* body_;
    std::vector<Rigidbody*> members_;
    bool mixedGravity_ = false;
};

}  // namespace engine
