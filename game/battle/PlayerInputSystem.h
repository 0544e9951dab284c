#pragma once

#include <glm/glm.hpp>

#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/GameUIScreen.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// The player's finger as steering: the direction of the drag from the press point (not its
/// length) sets the player's vertical and horizontal channels, each with a dead zone around 0
/// and a limit beyond which it saturates; released channels decay towards 0.
class PlayerInputSystem : public GameSystemWithScreen<GameUIScreen>,
                          public IIniting,
                          public IUpdating {
public:
    void OnInit() override;
    void OnUpdate() override;

    bool IsPointed() const { return isPointed; }
    float DifferenceX() const { return differenceX; }
    float DifferenceY() const { return differenceY; }

    /// How the drag steers, as "battle/flight.json" tunes it.
    struct Tuning {
        bool showJoystick = false;
        float decreasingSpeed = 1.0f;  // channel units per second once released
        float startHorizontalLimit = 0.3f;
        float endHorizontalLimit = 0.9f;
        float startVerticalLimit = 0.3f;
        float endVerticalLimit = 0.9f;
    };
    Tuning tuning;  // scene-set

private:
    void GetMousePoints();
    float CheckVertical(float dif);
    float CheckHorisontal(float dif);
    float DecreaseVertical() const;
    float DecreaseHorisontal() const;

    glm::vec3 mouseStartPoint{0.0f};
    glm::vec3 mouseCurrentPoint{0.0f};
    bool isPointed = false;
    float differenceX = 0.0f;
    float differenceY = 0.0f;
};

}  // namespace Velkor
