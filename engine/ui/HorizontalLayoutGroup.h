#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/IUiLayoutController.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class RectTransform;

/// Places the active children of its object side by side, left to right, inside its rectangle
/// less the padding, with spacing between them. With "control child size" it sets their widths
/// or heights from their minimum, preferred and flexible sizes (a LayoutElement, or an image's
/// sprite or a text's extent); with "force expand" spare room is shared out among them.
class HorizontalLayoutGroup : public Component, public IUiLayoutController {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

    Padding padding;
    float spacing = 0.0f;
    /// Where the children sit when they leave room (the same nine places as text).
    Text::Anchor childAlignment = Text::Anchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void ArrangeChildren() override;

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(RectTransform& child, int axis, bool control, bool expand) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
};

}  // namespace engine::ui
