#include "game/scene/ResultBuilder.h"

#include "game/rewards/CompositePanel.h"
#include "game/scene/GameSceneParts.h"

namespace Velkor {

void ResultBuilder::Build(GameSceneParts& parts) {
    // The screens share the drawing screen's canvas.
    engine::Transform* canvas = parts.drawing.screen->transform().Parent();
    parts.result.layout = Screens::BuildResultScreen(canvas);
    parts.result.layout.screen->WinPanel()->AddComponent<CompositePanel>();
}

}  // namespace Velkor
