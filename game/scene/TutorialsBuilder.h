#pragma once

#include <vector>

#include "engine/path/BezierPath.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/scene/TutorialsData.h"
#include "game/tutorials/TutorialHint.h"

namespace Velkor {

struct GameSceneParts;

/// What the tutorial systems of the scene are given: the demonstration curves and their lines,
/// the hand's two pictures, each hint's picture and the restart button the restart hint taps.
struct TutorialsSceneParts {
    const TutorialsData* data = nullptr;  // read once per process, outlives every scene
    std::vector<engine::BezierPath> curves;
    std::vector<engine::LineRenderer*> lines;  // one per curve, empty until drawn
    engine::ui::SpriteRef hand;                // the finger lifted
    engine::ui::SpriteRef handPressed;         // the finger pressing
    HintPicture drawingHint;
    HintPicture assemblyHint;
    HintPicture restartHint;
    HintPicture flightHint;
    engine::ui::Image* restartButtonImage = nullptr;
};

/// Makes the demonstration's lines, dresses the screens' pointers and hint bubbles with the
/// tutorials' pictures, and finds (or, while the scene has none, makes) the restart button.
class TutorialsBuilder {
public:
    static void Build(const TutorialsData& data, GameSceneParts& parts);
};

}  // namespace Velkor
