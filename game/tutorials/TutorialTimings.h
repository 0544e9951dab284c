#pragma once

// The timings of the tutorials as designers tune them; the defaults are the game's own. All in
// seconds unless said otherwise.
namespace Velkor {

/// The demonstration of the first stroke on the drawing screen.
struct DrawingTutorialTimings {
    int demonstrationLevels = 3;  // the curves are drawn while fewer levels than this are won
    float movingSpeed = 3.0f;     // path length per second of the pointer's laps, once ramped up
    float timeToShowPointer = 0.4f;
    float timeToStartMoving = 0.7f;
    int countPointsToDrawTrajectory = 20;  // points of each demonstrated curve
    float drawLineTime = 2.0f;             // to draw one curve
};

/// The gesture of dragging the first detail of the menu onto the hull.
struct AddingDetailsTutorialTimings {
    float timeToShowPointer = 0.4f;
    float timeToMoveToItem = 0.6f;
    float timeToStandOnItem = 0.35f;
    float timeToMoveToBall = 0.9f;
    float timeToStandOnBall = 0.35f;
    float timeToMakeInvisiblePointer = 0.4f;
    float timeToRestart = 0.6f;
};

/// The pointer tapping the restart button once the ink ran out short of the check points.
struct RestartGameTutorialTimings {
    float waitAfterInkOut = 2.0f;  // the hull may still connect with the last balls
    float timeToShowPointer = 0.4f;
    float timeToMoveToItem = 0.8f;
    float timeToStandOnCross = 0.6f;
    float timeToMakeInvisiblePointer = 0.4f;
    float timeToRestart = 0.6f;
};

}  // namespace Velkor
