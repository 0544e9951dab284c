#pragma once

#include <vector>

#include <box2d/box2d.h>

namespace engine {

class FixedJoint;

/// Holds each group of welded bodies to the shape it was welded in. An iterative solver lets a
/// long chain of welds sag and swing; after every sub-step each group's poses are fitted to the
/// best rigid placement of its welded shape and its velocities to the rigid motion with the same
/// momentum. Kinematic bodies and bodies game code moved this step lead their group.
class WeldGroups {
public:
    void MarkDirty() { dirty_ = true; }
    /// Moves every awake group onto its rigid shape after a sub-step of `h` seconds; rebuilds the
    /// groups first when welds changed.
    void Project(const std::vector<FixedJoint*>& joints, float h);
    std::size_t GroupCount() const { return groups_.size(); }

private:
    struct Member {
        b2Body* body;
        b2Transform rest;  // pose in the group's frame
    };
    struct Group {
        std::vector<Member> members;
        float restTime = 0.0f;  // seconds every member has been below Box2D's sleep speeds
    };

    void Rebuild(const std::vector<FixedJoint*>& joints);
    static void ProjectGroup(Group& g, float h);
    static bool RigidMotionResting(const Group& g, const b2Vec2& v, const b2Vec2& center,
                                   float omega);
    static bool HasLeader(const Group& g);

    std::vector<Group> groups_;
    bool dirty_ = true;
};

}  // namespace engine
