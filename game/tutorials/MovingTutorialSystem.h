#pragma once

#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/GameUIScreen.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"
#include "game/tutorials/TutorialHint.h"

namespace Velkor {

/// The flight hint on the battle screen: "drag to fly" with a hand on the stick until the first
/// touch of the fight, the hand dragging to and fro. The demonstration sliders stay hidden.
/// Once per level.
class MovingTutorialSystem : public GameSystemWithScreen<GameUIScreen>,
                             public IIniting,
                             public IUpdating {
public:
    void OnInit() override;
    void OnUpdate() override;

    /// Hides the hint and the sliders for the rest of the level.
    void FinishTutorial();

    bool WasFinished() const { return wasFinished; }

    // Scene set-up.
    HintPicture _helpTextSprite;
    engine::ui::SpriteRef dragSprite;  // the hand pressing, as it drags

    /// How far and how long the hand's drag goes, in canvas units and seconds.
    static constexpr float kDragReach = 160.0f;
    static constexpr float kDragSeconds = 0.8f;

private:
    void HideSliders();

    bool wasFinished = false;
};

}  // namespace Velkor
