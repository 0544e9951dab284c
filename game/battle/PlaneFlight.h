#pragma once

#include <vector>

namespace Velkor {

class PlaneComponent;

/// How steering moves one machine: the balls and joined scene objects that the support check
/// reached from the top propeller carry the vertical motion, those reached from the back
/// propeller the horizontal motion. Shared by the player's and the enemies' flight.
class PlaneFlight {
public:
    /// Moves the reached parts of `plane` directly (not by forces): `up` world units along the
    /// world's up axis for the top propeller's part, `right` along its right axis for the back
    /// propeller's. Balls and objects that are gone are skipped.
    static void Move(PlaneComponent& plane, float up, float right);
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
