#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

/// The root of a screen-space UI drawn over the 3D scene. Put it on a root object; it drives that
/// object's pose so that world coordinates under it are screen pixels (origin bottom-left): the
/// object sits at the screen centre, scaled by ScaleFactor(), and its rectangle covers the screen
/// in canvas units. Children are drawn in hierarchy order (later siblings on top).
class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    Canvas() = default;
    Canvas(const Canvas&) = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
    /// 0 matches the width, 1 the height, in between a logarithmic blend.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    /// The scale of the constant-pixel-size mode.
    void SetConstantScaleFactor(float s) { constantScale_ = s; }
    /// Canvases with a larger order are drawn later (on top); equal orders keep creation order.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// When on, graphics' pixel-adjusted rectangles snap to whole screen pixels.
    bool PixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool on) { pixelPerfect_ = on; }

    /// False for a canvas below another canvas: that one is laid out and drawn as part of its
    /// parent's tree, as a plain rectangle.
    bool IsRootCanvas() const;
    /// Canvas units to screen pixels, as of the last ApplyScreen.
    float ScaleFactor() const { return scaleFactor_; }
    /// Resizes the root rectangle to a screen of width x height pixels (the UI calls this each
    /// layout pass with its screen size).
    void ApplyScreen(int width, int height);
    RectTransform& Rect();

    /// Scale of "scale with screen size": 2^lerp(log2(w / refW), log2(h / refH), match).
    static float ScaleForScreen(glm::vec2 screen, glm::vec2 reference, float match);

private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool pixelPerfect_ = false;
};

}  // namespace engine::ui
