#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine::ui {

class Canvas;

/// Base of everything a canvas draws (images, raw images, text). A graphic draws its own
/// rectangle; the pointer hits it when it is a raycast target, active and enabled.
class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    /// A multiplier on the colour set by an interactive owner (a button's pressed tint).
    const glm::vec4& StateTint() const { return tint_; }
    void SetStateTint(const glm::vec4& t) { tint_ = t; }
    glm::vec4 DrawColor() const { return color_ * tint_; }

    /// The object's RectTransform (added when missing); lives as long as the object.
    RectTransform& rectTransform();
    /// The canvas above this graphic, or null.
    Canvas* canvas() const;
    /// The local rectangle, snapped to whole screen pixels when the canvas is pixel perfect.
    UiRect GetPixelAdjustedRect();

    /// Appends this graphic's quads (none when its colour is fully transparent; it still takes
    /// the pointer then).
    void Populate(UiMeshBuilder& out);

protected:
    virtual void OnPopulate(UiMeshBuilder& out, const glm::vec4& color) = 0;

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
