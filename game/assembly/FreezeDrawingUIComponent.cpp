/*
 * Passes the UI's pointer enter and exit callbacks on as plain events for subscribers.
 */
#include "game/assembly/FreezeDrawingUIComponent.h"

namespace Velkor {

void FreezeDrawingUIComponent::OnPointerEnter(engine::ui::PointerEventData&) {
    OnPointerEnterEvent.Invoke();
}

void FreezeDrawingUIComponent::OnPointerExit(engine::ui::PointerEventData&) {
    OnPointerExitEvent.Invoke();
}

}  // namespace Velkor
