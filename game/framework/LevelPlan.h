#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"

namespace Velkor {

/// Everything one level brings, resolved once per scene load from the campaign's level list and
/// the player record: the systems that set the level up read it, and none keeps a rule of its
/// own over the level number. Indices point into the scene's own lists (enemy templates, detail
/// sets, looks, scene objects), which the level list was checked against when it was read.
struct LevelPlan {
    /// A scene object standing on the drawing surface.
    struct SceneObject {
        int index = 0;             // entry of the scene's scene objects
        glm::vec2 position{0.0f};  // from the surface's centre
        bool operator==(const SceneObject&) const = default;
    };
    struct Key {
        bool liesHere = false;     // a key waits in this level
        glm::vec3 position{0.0f};  // world point it waits at
        bool operator==(const Key&) const = default;
    };
    /// How the enemies fly and shoot.
    struct EnemyFlight {
        float maxSpeed = 2.0f;  // world units per second at channel value 1
        std::vector<engine::AnimationCurve> enemieChangeSpeedCurve;  // slot e uses e modulo count
        float timeOnCurve = 5.0f;                                    // seconds of the scripted mode
        float timeForAI = 10.0f;                                     // seconds of the chasing mode
        float closeHorisontalDisntace = 6.0f;
        float closeVerticalDisntace = 2.0f;
        float changeAngleSpeed = 15.0f;  // tilt, degrees per second
        float changeAngleBackSpeed = 2.0f;
        int enemyDamage = 8;       // of an enemy bullet
        float reloadDelay = 1.1f;  // seconds an enemy gun reloads slower than the player's
        // The chasing enemy's commands (channel values): climbing towards a higher player,
        // diving towards a lower one (0: it never dives, gravity brings it down) and closing
        // in or backing away sideways.
        float climbSpeed = 0.5f;
        float diveSpeed = 0.0f;
        float chaseSpeed = 0.5f;
        // Degrees an enemy shot strays at most: `openingAimSpread` once the guns are armed,
        // settling evenly to `aimSpread` over `aimSettleSeconds`.
        float aimSpread = 0.0f;
        float openingAimSpread = 0.0f;
        float aimSettleSeconds = 0.0f;
        // Degrees an enemy gun turns its shot towards the player's pilot at most once its aim
        // has settled (growing to it over `aimSettleSeconds`; 0: it fires along its own axis),
        // and the height above the player's pilot the chase keeps, out of
        // the line of the player's level guns.
        float aimAngle = 0.0f;
        float chaseHeight = 0.0f;
    };
    struct BallHitPoints {
        int player = 40;
        int enemy = 30;
        bool operator==(const BallHitPoints&) const = default;
    };

    int number = 1;                 // 1 for a new player
    int enemy = 0;                  // main enemy template
    std::string enemyName;          // for the log and the designer
    std::vector<int> smallEnemies;  // small enemy templates, one per small enemy, in slot order
    /// World points the small enemies start at, one per small enemy; empty: the scene's points.
    std::vector<glm::vec2> smallEnemyPoints;
    int detailSet = 0;
    int look = 0;
    std::vector<SceneObject> sceneObjects;
    int ink = 60;  // ball budget of the level: the balls the player may draw
    Key key;
    std::string opponentLabel;  // the opponent card's text
    bool boss = false;          // a boss fight: a larger enemy, a longer fight, its health shown
    EnemyFlight enemyFlight;
    BallHitPoints ballHitPoints;
};

}  // namespace Velkor
