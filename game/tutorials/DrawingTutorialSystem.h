#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/path/BezierPath.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"
#include "game/tutorials/TutorialHint.h"
#include "game/tutorials/TutorialTimings.h"

namespace Velkor {

/// Shows a new player the stroke to draw: the demonstration curves are drawn point by point on
/// the surface (in the first levels only) while the hand pointer follows the tip of the line. It
/// closes on the first touch, after ten laps of the pointer, or once the ball budget is spent or
/// every check point is connected; closed, it stays closed for the level.
class DrawingTutorialSystem : public GameSystemWithScreen<DrawingUIScreen>,
                              public IIniting,
                              public IUpdating,
                              public IDisposing {
public:
    /// Laps of the pointer after which the tutorial closes by itself.
    static constexpr int kMostCircles = 10;

    void OnInit() override;
    void OnUpdate() override;
    void OnDispose() override;

    /// Ends the tutorial: hides the pointer, the hint and the lines.
    void CloseTutorial();

    bool ShowPointer() const { return showPointer; }
    int CountCircles() const { return countCircles; }
    /// Whether the curves are drawn on this level.
    bool Demonstrating() const { return demonstrating; }
    /// Curves drawn whole since the level began (counting every pass).
    int CurvesDrawn() const { return curvesDrawn; }
    glm::vec3 LastPointPosition() const { return lastPointPosition; }

    // Scene set-up.
    HintPicture _helpTextSprite;
    std::vector<engine::BezierPath> curves;  // the demonstration, drawn in this order
    std::vector<engine::Ref<engine::LineRenderer>> lineRenderers;  // one per curve
    engine::Ref<engine::Camera> camera;
    engine::ui::SpriteRef baseSprite;    // the pointer while it fades in
    engine::ui::SpriteRef selectSprite;  // the pointer once it moves: the finger pressed
    DrawingTutorialTimings timing;
    float lineDepth = 0.5f;  // the lines' shift towards the surface, along z

private:
    void CheckShowingTrajectory();
    engine::Routine ShowTrajectory();
    void StartMoving();
    void MovePointer(glm::vec3 position);
    void AimPointer();
    void HideLines();
    engine::ui::Image* Pointer() const;

    bool showPointer = true;
    bool demonstrating = false;
    int countCircles = 0;
    int curvesDrawn = 0;
    size_t lapCurve = 0;  // index of the curve that times the current lap
    float distance = 0.0f;
    float currentSpeed = 0.0f;
    glm::vec3 currentPos{0.0f};
    glm::vec3 lastPointPosition{0.0f};
};

}  // namespace Velkor
