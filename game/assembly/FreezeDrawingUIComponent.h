#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace Velkor {

/// Put on a UI element over the drawing surface: while the pointer is over it, nothing is drawn.
class FreezeDrawingUIComponent : public engine::Component,
                                 public engine::ui::IPointerEnterHandler,
                                 public engine::ui::IPointerExitHandler {
public:
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

    engine::Event<> OnPointerEnterEvent;
    engine::Event<> OnPointerExitEvent;
};

}  // namespace Velkor
