/*
 * Connects the freezing UI elements found at init to the level's drawing status: pointer enter
 * forbids drawing, exit allows it again.
 */
#include "game/assembly/FreezeDrawingSystem.h"

#include "engine/core/Api.h"

namespace Velkor {

void FreezeDrawingSystem::OnInit() {
    freezeDrawingUIComponents.clear();
    for (FreezeDrawingUIComponent* element :
         engine::FindObjectsOfType<FreezeDrawingUIComponent>()) {
        freezeDrawingUIComponents.emplace_back(element);
        // The handlers share ownership of the level data, so it stays alive as long as they are
        // subscribed.
        std::shared_ptr<GameData> level = game;
        element->OnPointerEnterEvent.Add([level] { level->Drawing.SetCanDraw(false); }, this);
        element->OnPointerExitEvent.Add([level] { level->Drawing.SetCanDraw(true); }, this);
    }
}

void FreezeDrawingSystem::OnDestroy() {
    for (const auto& element : freezeDrawingUIComponents) {
        if (!element) continue;
        element->OnPointerEnterEvent.RemoveOwner(this);
        element->OnPointerExitEvent.RemoveOwner(this);
    }
}

}  // namespace Velkor
