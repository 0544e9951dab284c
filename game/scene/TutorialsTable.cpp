/*
 * Registers the four tutorial systems of a level and hands them their pictures, hints and timings.
 * Three join the Drawing state and one joins Game, all fed from parts.tutorials, so
 * TutorialsBuilder::Build must have filled that first.
 */
#include "game/scene/TutorialsTable.h"

#include "game/assembly/BallsPoolSystem.h"
#include "game/scene/SceneStartup.h"
#include "game/tutorials/AddingDetailsTutorialSystem.h"
#include "game/tutorials/DrawingTutorialSystem.h"
#include "game/tutorials/MovingTutorialSystem.h"
#include "game/tutorials/RestartGameTutorialSystem.h"

namespace Velkor::TutorialsTable {

void AddTutorialSystems(const BattleTables::LevelStates& states, const GameSceneParts& parts) {
    using SceneStartup::AddSystem;
    using SceneStartup::After;
    const TutorialsSceneParts& tutorials = parts.tutorials;
    // The data pointer stays null until Build sets it, so calling this any earlier would
    // dereference null.
    const TutorialsData& data = *tutorials.data;

    // After the ball pool: the tutorial closes once the ball budget is spent, which the pool
    // sets in its OnInit.
    auto* drawing = AddSystem<DrawingTutorialSystem>(*states.drawing, "DrawingTutorialSystem",
                                                     After<BallsPoolSystem>{});
    drawing->_helpTextSprite = tutorials.drawingHint;
    drawing->curves = tutorials.curves;
    // Build pushes one line per curve, so line i belongs to curve i; appending in order keeps that
    // pairing.
    for (engine::LineRenderer* line : tutorials.lines) drawing->lineRenderers.emplace_back(line);
    drawing->camera = parts.camera;
    drawing->baseSprite = tutorials.hand;
    drawing->selectSprite = tutorials.handPressed;
    drawing->timing = data.drawing;

    auto* assembly =
        AddSystem<AddingDetailsTutorialSystem>(*states.drawing, "AddingDetailsTutorialSystem");
    assembly->_helpTextSprite = tutorials.assemblyHint;
    assembly->baseSprite = tutorials.hand;
    assembly->selectSprite = tutorials.handPressed;
    assembly->camera = parts.camera;
    assembly->timing = data.assembly;

    auto* restart =
        AddSystem<RestartGameTutorialSystem>(*states.drawing, "RestartGameTutorialSystem");
    restart->textHelpSprite = tutorials.restartHint;
    restart->baseSprite = tutorials.hand;
    restart->selectSprite = tutorials.handPressed;
    // Null when the HUD has no restart button or the button's target graphic is not an Image.
    restart->restartButtonImage = tutorials.restartButtonImage;
    restart->timing = data.restart;

    auto* flight = AddSystem<MovingTutorialSystem>(*states.game, "MovingTutorialSystem");
    flight->_helpTextSprite = tutorials.flightHint;
    // Only the pressing picture is passed on, as this hint shows a held drag; it takes no timings
    // from the data.
    flight->dragSprite = tutorials.handPressed;
}

}  // namespace Velkor::TutorialsTable
