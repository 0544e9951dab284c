#pragma once

namespace Velkor {

class PlaneComponent;

/// The tilt of a machine while it steers sideways, and its levelling out afterwards: the state
/// and tuning of one tilt system (the player's, or the enemies', which shares one for all).
class PlaneTilt {
public:
    /// Sideways steering weaker than this levels the machine instead of tilting it.
    static constexpr float kSteerThreshold = 0.3f;
    /// A tilt within this many degrees is left alone.
    static constexpr float kLevelBand = 4.0f;

    /// One frame of `plane` with sideways channel `h`: steering tilts it around its pilot at
    /// `changeAngleSpeed` x h degrees per second (right steering turns clockwise); weaker
    /// steering turns it back at `changeAngleBackSpeed` while it leans 4 degrees or more.
    /// `facesBack` for pilots looking along -x (the enemies'). A machine without a pilot stays.
    void Update(PlaneComponent& plane, float h, bool facesBack, float dt);

    /// The tilt of `plane`'s pilot in degrees (with the turns asked for the next physics step), 0
    /// when level or without a pilot, negative when turned anticlockwise.
    static float Measured(const PlaneComponent& plane, bool facesBack);
    /// Rotates the whole of `plane` by `degrees` about the world's forward axis through its
    /// pilot's position.
    static void RotateAroundPilot(PlaneComponent& plane, float degrees);

    /// How fast the machine tilts and levels out.
    struct Rates {
        float changeAngleSpeed = 15.0f;     // degrees per second per unit of sideways channel
        float changeAngleBackSpeed = 2.0f;  // degrees per second while levelling
    };
    Rates rates;  // scene-set

    float angleDifference = 0.0f;  // the last measured tilt, degrees
    bool isIncreasing = false;     // that tilt was 0 or below
    float currentHoristontalNormalSpeed = 0.0f;
};

}  // namespace Velkor
