#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/autoplay/FlightPlanner.h"
#include "game/autoplay/HeldButtons.h"

namespace engine {
class Camera;
namespace ui {
class Button;
}
}  // namespace engine

namespace Velkor {

class BulletComponent;
class DrawingUIScreen;
class ItemDragHandlerComponent;
class PlaneComponent;

/// What the bot sees: on the drawing screen the check points with their markers, the balls of
/// the player's hull, the detail menu's slots and the start button; in the fight the pilots, the
/// player's guns and the ground; in world units and in screen pixels through the main camera.
/// The camera, the player's machine and the drawing screen are found once and held by safe
/// references (found again once gone); what they show is read afresh each time. It only reads; it
/// never changes the scene nor calls a game system.
class AutoplayScene {
public:
    struct CheckPoint {
        glm::vec3 world{0.0f};
        glm::vec3 halfSize{0.0f};  // of the zone the hull must reach
        bool connected = false;    // its marker shows the connected picture
    };
    struct Slot {
        const ItemDragHandlerComponent* handler = nullptr;  // tells slots apart
        glm::vec2 screen{0.0f};                             // centre of its icon
        bool locked = false;
        float gunDirection = 0.0f;  // a gun's: 1 fires to the right, -1 to the left; 0 no gun
    };

    /// False until the level has started: no camera, no player machine or no check point yet.
    bool Ready() const;
    std::vector<CheckPoint> CheckPoints() const;
    bool AllConnected() const;
    /// World centres of the active balls of the player's hull.
    std::vector<glm::vec3> Balls() const;
    /// Centre of the player's pilot, once it stands on the surface.
    std::optional<glm::vec3> Pilot() const;
    /// Size (diameter) of a hull ball, drawn or still in the pool, or else `fallback`.
    float BallSize(float fallback) const;
    /// The menu's slots in the order they are listed; empty once every detail is placed.
    std::vector<Slot> Slots() const;
    /// Whether a drop at `screen` would land on the menu (the container of the slots).
    bool OnMenu(glm::vec2 screen) const;
    /// Whether `screen` lies inside the screen, `margin` pixels in from its edges.
    static bool OnScreen(glm::vec2 screen, float margin);

    std::optional<glm::vec2> ScreenOf(glm::vec3 world) const;

    /// The camera and the menu's area read once, for a decision that weighs many points.
    class View {
    public:
        std::optional<glm::vec2> ScreenOf(glm::vec3 world) const;
        bool OnMenu(glm::vec2 screen) const;

    private:
        friend class AutoplayScene;
        const engine::Camera* camera_ = nullptr;
        std::vector<std::pair<glm::vec2, glm::vec2>> menus_;  // screen bounds, rim included
    };
    View Look() const;

    /// Centre of the start button while it is shown and can be pressed.
    std::optional<glm::vec2> StartButton() const;
    /// Centre on screen of `button` while it is shown and pressable, else nothing.
    static std::optional<glm::vec2> PressPoint(const engine::ui::Button& button);
    /// A button of the result screen's panels, shown and pressable, with its centre (the result
    /// screen's parts are held by ResultScreenParts).
    using ResultButton = HeldButtons::Shown;
    /// The level's state is the fight (Game), or the match is decided (Result).
    static bool Fighting();
    /// The multiplier's arrow while its panel shows: how far it is off its rest direction
    /// (degrees, 0 to 180) and the upper bounds of its zones.
    struct Multiplier {
        float offRest = 0.0f;
        std::vector<float> bounds;
    };
    /// Whether a full-screen ad covers the screen (nothing under it can be pressed).
    static bool AdShowing();
    static bool MatchDecided();
    /// What a fight is made of, found once as it starts: the two machines, the bullet pool and
    /// the ground's height (empty while the scene names no ground point).
    struct FightParts {
        engine::Ref<PlaneComponent> player;
        engine::Ref<PlaneComponent> enemy;
        std::vector<engine::Ref<BulletComponent>> bullets;
        std::optional<float> ground;
    };
    /// Empty while either machine or its pilot is missing.
    static std::optional<FightParts> FindFight();
    /// The fight as the steering reads it: the pilots, the player's guns still on a ball, the
    /// enemies' bullets in flight, the propellers the machine has; the ground `fallbackGround`
    /// high when the scene names none. Empty once either machine or pilot is gone.
    static std::optional<FlightPlanner::Situation> Fight(const FightParts& parts,
                                                         float fallbackGround);

    /// Height of the ground's reference point, once the fight's distance rules name one.
    static std::optional<float> GroundHeight();
    /// The distances under which a machine falls again: pilot to pilot, and pilot above the
    /// ground; empty while the scene has no such rules.
    static std::optional<glm::vec2> FallingDistances();
    /// The player's machine of the level on screen (null before the level starts).
    static PlaneComponent* PlayerPlane();

private:
    /// The main camera, held once found.
    engine::Camera* MainCamera() const;
    static PlaneComponent* MainEnemyPlane();
    /// The player's machine, held once found.
    PlaneComponent* HeldPlayerPlane() const;

    // Caches of what the searches for the camera, the player's machine and the drawing screen
    // find; holding them changes nothing the bot sees.
    mutable engine::Ref<engine::Camera> camera_;
    mutable engine::Ref<PlaneComponent> player_;
    mutable engine::Ref<DrawingUIScreen> drawing_;
};

}  // namespace Velkor
