#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

namespace Velkor {

class SpawningObjectComponent;

/// Who a ball is welded to. A weld between X and Y is a pair of fixed joints, one on each, each
/// holding the other's body; X's map keeps the joint that sits on Y, Y's map the one on X, and
/// each map keeps at most one joint per partner.
class StructureOfBall : public engine::Component {
public:
    /// Tears down every weld of this ball, neighbours first, then scene objects, last first.
    void ClearContacts();
    /// Marks the ball as destroyed: support walks no longer pass through it.
    void StartGoingToRemove() { goingToRemove = true; }

    /// Adds a fixed joint on `on` holding `to`, unlimited and without preprocessing.
    static engine::FixedJoint* CreateWeldJoint(engine::GameObject& on, engine::Rigidbody* to);
    /// Welds two balls (both sides recorded); false when they already are welded.
    static bool Weld(StructureOfBall& a, StructureOfBall& b);
    /// Welds a ball to a scene object (both sides recorded); false when they already are welded.
    static bool Weld(StructureOfBall& ball, SpawningObjectComponent& object);
    bool IsWeldedTo(const StructureOfBall& other) const {
        return contactingBallsDictionary.contains(&other);
    }

    // Neighbour -> the joint on that neighbour holding it to this ball; the list in weld order.
    std::map<const StructureOfBall*, engine::Ref<engine::FixedJoint>> contactingBallsDictionary;
    std::vector<engine::Ref<StructureOfBall>> contactingBallsList;
    // Scene object -> the joint on that object holding it to this ball; the list in weld order.
    std::map<const SpawningObjectComponent*, engine::Ref<engine::FixedJoint>>
        contactingSpawningObjectsDictionary;
    std::vector<engine::Ref<SpawningObjectComponent>> contactingSpawningObjectList;
    bool wasCheckedHorisontal = false;  // reached from the back propeller in the last check
    bool wasCheckedVertical = false;    // reached from the top propeller in the last check
    bool goingToRemove = false;
};

}  // namespace Velkor
