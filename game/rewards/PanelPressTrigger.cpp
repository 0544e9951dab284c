/*
 * Passes a pointer press on to the panel's chain, if there is one.
 */
#include "game/rewards/PanelPressTrigger.h"

#include "game/rewards/CompositePanel.h"

namespace Velkor {

void PanelPressTrigger::OnPointerDown(engine::ui::PointerEventData&) {
    if (panel) panel->ActivateNext();
}

}  // namespace Velkor
