#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace Velkor {

class CompositePanel;

/// On a top panel's object: a press anywhere on the panel that no button below takes moves its
/// chain on.
class PanelPressTrigger : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    /// Calls ActivateNext on `panel` while it lives.
    void OnPointerDown(engine::ui::PointerEventData& e) override;

    engine::Ref<CompositePanel> panel;
};

}  // namespace Velkor
