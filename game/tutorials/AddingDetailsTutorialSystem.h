#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/tutorials/TutorialHint.h"
#include "game/tutorials/TutorialTimings.h"

namespace Velkor {

/// Once the hull touches every check point, the hand pointer shows again and again how to drag
/// the menu's first detail onto the hull (six times at most); the first detail attached ends it.
/// Once per level.
class AddingDetailsTutorialSystem : public GameSystemWithScreen<DrawingUIScreen>,
                                    public IIniting,
                                    public IDisposing {
public:
    /// Gestures shown at most.
    static constexpr int kMostGestures = 6;

    void OnInit() override;
    void OnDispose() override;
    void OnDestroy() override;

    /// Starts the hint, the first time only.
    void Activate();
    /// Hides the pointer and the hint.
    void Close();

    bool WasActivated() const { return wasActivated; }
    bool ShowPointer() const { return showPointer; }
    int CountCircles() const { return countCircles; }

    // Scene set-up.
    HintPicture _helpTextSprite;
    engine::ui::SpriteRef selectSprite;  // the finger pressed
    engine::ui::SpriteRef baseSprite;    // the finger lifted
    engine::Ref<engine::Camera> camera;
    AddingDetailsTutorialTimings timing;

private:
    void FindBallPos();
    void StartChangeColor();
    engine::Routine Moving();
    /// Screen position of the menu's first slot; empty when the menu has none.
    std::optional<glm::vec3> FirstSlot() const;
    engine::ui::Image* Pointer() const;
    void Unsubscribe();

    glm::vec3 topRightBallPosInUI{0.0f};
    int countCircles = 0;
    bool close = false;  // a detail was attached
    bool wasActivated = false;
    bool showPointer = false;
};

}  // namespace Velkor
