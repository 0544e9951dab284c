#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

/// Overrides the sizes a layout group reads from a child (negative: not set) or takes the child
/// out of the layout.
class LayoutElement : public Component {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine::ui
