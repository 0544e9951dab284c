#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace Velkor {

/// Plans the bot's steering in the fight from what a player sees: where the two pilots are,
/// where the player's guns point and how high the ground lies. A drag is read as a direction
/// only (its screen offset from the press point, in fractions of the screen's width and height),
/// its horizontal part steering along the world's right axis and its vertical part along the
/// world's up axis; so the plan is a finger position around a fixed press point.
class FlightPlanner {
public:
    struct Gun {
        glm::vec3 muzzle{0.0f};
        glm::vec3 direction{1.0f, 0.0f, 0.0f};  // of its shots, in the world
    };
    struct Shot {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
    };
    struct Situation {
        glm::vec3 player{0.0f};   // the player's pilot
        glm::vec3 enemy{0.0f};    // the main enemy's pilot
        std::vector<Gun> guns;    // the player's guns still on the machine
        std::vector<Shot> shots;  // the other side's bullets in flight
        float groundHeight = 0.0f;
        bool canClimb = true;   // a top propeller moves the machine up and down
        bool canStrafe = true;  // a back propeller moves it sideways
    };
    /// The screen the finger moves on, in pixels with the origin at the bottom-left corner.
    struct View {
        float width = 540.0f;
        float height = 960.0f;
    };
    struct Settings {
        float range = 6.0f;             // muzzle to enemy pilot, along the shot, when in place
        float minSeparation = 5.0f;     // pilots kept this far apart (closer, both machines fall)
        float groundClearance = 5.5f;   // pilot kept this high above the ground (lower, it falls)
        float arrive = 0.4f;            // an axis this close to the aim point needs no command
        float dodgeRadius = 1.4f;       // a shot passing the pilot closer than this is dodged
        float dodgeHorizon = 1.0f;      // seconds ahead a shot is watched
        float tiltTolerance = 4.0f;     // degrees a gun may point off the enemy's pilot
        float dragFraction = 0.12f;     // finger offset from the press point, of the screen's size
        glm::vec2 pressAt{0.5f, 0.3f};  // press point, in fractions of the screen
    };

    /// Where the player's pilot should be: the place from which the gun that needs the shortest
    /// move has the enemy's pilot `range` ahead, kept `minSeparation` off the enemy and
    /// `groundClearance` above the ground. A machine that cannot strafe only changes height: the
    /// height at which a gun's line passes through the enemy's pilot. With no gun it is the
    /// enemy's pilot itself (ramming).
    static glm::vec3 AimPoint(const Situation& situation, const Settings& settings);
    /// The next point to fly to on the way to `aim`: `aim` itself, or, when the straight way
    /// passes closer than `minSeparation` to the enemy's pilot, the next point of a way round it.
    static glm::vec3 Waypoint(const Situation& situation, glm::vec3 aim, const Settings& settings);
    /// The direction to steer in towards `aim`, an axis left out once within `arrive` of it, or
    /// when the machine cannot move along it (zero when both are); never down while the pilot is
    /// below the ground clearance. The drag's parts only count outside a dead band, so it is
    /// one of eight directions: along an axis, or diagonal when both parts are about as large.
    /// The way out of the line of the most pressing shot that would pass within `dodgeRadius` of
    /// the pilot in the next `dodgeHorizon` seconds, or empty when none would.
    static std::optional<glm::vec2> Dodge(const Situation& situation, const Settings& settings);
    static glm::vec2 Heading(const Situation& situation, glm::vec3 aim, const Settings& settings);
    /// For a machine that cannot strafe, whose sideways drag only tilts it about its pilot
    /// (clockwise for a drag to the right): the sideways part (-1, 0 or 1) that turns the gun
    /// pointing nearest the enemy's pilot onto it, 0 once within `tiltTolerance` degrees.
    static float Tilt(const Situation& situation, const Settings& settings);
    /// Where the finger should be, around the press point, to steer along `heading`; the press
    /// point itself for a zero heading (a finger held still steers nowhere).
    static glm::vec2 FingerFor(glm::vec2 heading, const View& view, const Settings& settings);
    /// The press point in pixels.
    static glm::vec2 PressPoint(const View& view, const Settings& settings);
    /// Dodge, or else AimPoint, Waypoint and Heading (and Tilt while the height needs no
    /// change), then FingerFor: the finger position for this frame.
    static glm::vec2 DragTarget(const Situation& situation, const View& view,
                                const Settings& settings);

private:
    static std::optional<glm::vec3> HeightAim(const Situation& situation, const Gun& gun);
    static glm::vec2 Allowed(glm::vec2 heading, const Situation& situation,
                             const Settings& settings);
    static glm::vec3 KeepClear(glm::vec3 aim, const Situation& situation, const Settings& settings);
};

}  // namespace Velkor
