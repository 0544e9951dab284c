#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace Velkor {

class BallComponent;
class StructureOfBall;

/// A fixed part of the machine standing on the drawing surface (pilot, feet, propeller stands):
/// the hull must reach into the box zone around each of its check points.
class SpawningObjectComponent : public engine::Component {
public:
    /// Kinematic, unless it may no longer hang in the air.
    void SwitchOffGravity();
    void SwitchOnGravity();
    /// Called on every scene object when the battle starts.
    virtual void ActivateInGame() {}

    engine::Rigidbody* Rb() const { return rb.get(); }
    int CheckPointCount() const { return static_cast<int>(pointToCheckConnections.size()); }
    /// The balls whose colliders overlap the zone of check point `k` (all layers), each once.
    std::vector<BallComponent*> BallsInZone(int k) const;
    /// Welds the object to every ball in its zones, once each; with `hull`, only to the balls
    /// of that machine (another may fly through a zone).
    void WeldBallsInZones(const engine::Transform* hull = nullptr);

    void Awake() override;
    /// Gathers the renderers of the object and its children with their current colours (again
    /// after a new model was placed on it).
    void GatherRenderers();

    // Ball -> the joint on that ball holding it to this object; the list in weld order.
    std::map<const StructureOfBall*, engine::Ref<engine::FixedJoint>> contactingBallsDictionary;
    std::vector<engine::Ref<StructureOfBall>> contactingBallsList;
    bool wasCheckedHorisontal = false;
    bool wasCheckedVertical = false;
    // Scene-set: check point k is tested with the box of half-size zoneToCheckConnections[k].
    std::vector<engine::Ref<engine::Transform>> pointToCheckConnections;
    std::vector<glm::vec3> zoneToCheckConnections;
    bool wasScaled = false;  // the connection highlight has run
    bool canSwitchOffGravity = true;
    // Gathered at creation, with each material's colour at that moment.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Color> startColors;

protected:
    engine::Ref<engine::Rigidbody> rb;
};

}  // namespace Velkor
