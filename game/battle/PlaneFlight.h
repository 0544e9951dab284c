#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Velkor {

class PlaneComponent;

/// How steering moves one machine: the balls and joined scene objects that the support check
/// reached from the top propeller carry the vertical motion, those reached from the back
/// propeller the horizontal motion. A welded hull is one physics body, so each move is asked of
/// the body once, not ball by ball, and shows in the transforms after the next physics step.
/// Shared by the player's and the enemies' flight.
class PlaneFlight {
public:
    /// Moves the reached parts of `plane` directly (not by forces): `up` world units along the
    /// world's up axis for the top propeller's part, `right` along its right axis for the back
    /// propeller's. Each welded group moves once, as its last reached part in the machine's lists
    /// says; a part without a physics body moves alone. Balls and objects that are gone are
    /// skipped.
    static void Move(PlaneComponent& plane, float up, float right);
    /// Turns the whole of `plane` (its balls, joined scene objects and pilot) by `degrees`
    /// anticlockwise about the world's forward axis through `pivot`, each welded group once.
    static void Turn(PlaneComponent& plane, const glm::vec3& pivot, float degrees);
    /// Where the pilot of `plane` is, with the moves asked of it for the next physics step; the
    /// origin without a pilot.
    static glm::vec3 PilotPosition(const PlaneComponent& plane);
    /// The pilot's rotation likewise; none without a pilot.
    static glm::quat PilotRotation(const PlaneComponent& plane);
    /// Gravity back on for every ball of `plane`, every joined scene object non-kinematic.
    static void SwitchOnGravity(PlaneComponent& plane);
    /// The part lifted by the top propeller hangs in the air (kinematic).
    static void SwitchOffGravity(PlaneComponent& plane);
    /// Channel `planeIndex` of `channel`, or 0 when the battle has not made one for it.
    static float Channel(const std::vector<float>& channel, int planeIndex);
    /// Sets channel `planeIndex` when it exists.
    static void SetChannel(std::vector<float>& channel, int planeIndex, float value);
};

}  // namespace Velkor
