#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/tutorials/TutorialHint.h"
#include "game/tutorials/TutorialTimings.h"

namespace Velkor {

/// When the ink runs out before the hull reaches every check point, the hand pointer taps the
/// restart button again and again (six times at most). Once per level.
class RestartGameTutorialSystem : public GameSystemWithScreen<DrawingUIScreen>,
                                  public IIniting,
                                  public IDisposing {
public:
    /// Taps shown at most.
    static constexpr int kMostGestures = 6;

    void OnInit() override;
    void OnDispose() override;
    void OnDestroy() override;

    /// Hides the pointer and the hint.
    void Close();

    bool WasStarted() const { return wasStarted; }
    int CountCircles() const { return countCircles; }

    // Scene set-up.
    HintPicture textHelpSprite;
    engine::ui::SpriteRef selectSprite;  // the finger pressed
    engine::ui::SpriteRef baseSprite;    // the finger lifted
    engine::Ref<engine::ui::Image> restartButtonImage;
    RestartGameTutorialTimings timing;

private:
    void CheckStartTutor();
    engine::Routine WaitichCheckStartTutor();
    engine::Routine Moving();
    engine::ui::Image* Pointer() const;

    int countCircles = 0;
    glm::vec3 startPosPointer{0.0f};
    bool wasStarted = false;
};

}  // namespace Velkor
