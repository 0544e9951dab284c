#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

/// A rectangle in local units: min corner (relative to the pivot) and size.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

/// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent
/// rectangle), pivot (fraction of its own), anchored position (pivot relative to the anchors) and
/// size delta (size beyond the anchors' span). The object's Transform keeps the real pose: the
/// anchored position follows direct moves of the transform, and a resized parent moves the
/// object so that its anchored position holds (re-anchoring happens in Sync, which the UI's
/// layout pass runs top-down every frame and every accessor here runs on demand). The rectangle is
/// cached: a change of size, anchors or pivot marks the object's subtree, and a move or a new
/// parent (the transform's world version) makes it be worked out again, so a deep tree costs what
/// a flat one does.
class RectTransform : public Component {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    /// Children that were measured before this rectangle existed measure again.
    void Awake() override { InvalidateSubtree(); }

    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    /// Each setter keeps the anchored position (the rectangle moves with the new anchors/pivot).
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    /// Sets the size along x (axis 0) or y (axis 1) for the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    glm::vec2 AnchoredPosition();
    void SetAnchoredPosition(glm::vec2 p);

    /// The rectangle in local units, relative to the pivot.
    UiRect Rect() const;
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> LocalCorners() const;
    /// Corners in world space (screen pixels under a canvas), same order.
    std::array<glm::vec3, 4> WorldCorners();
    /// Whether the screen point (pixels) lies inside the rectangle.
    bool ContainsScreenPoint(glm::vec2 screen);
    /// The world-space bounding box (pixels under a canvas).
    void WorldBounds(glm::vec2& min, glm::vec2& max);

    /// The RectTransform of the parent object, or null.
    RectTransform* ParentRect() const;
    /// Re-anchors against the parent's current rectangle (see the class comment).
    void Sync();

private:
    // The last worked-out rectangle; a copied object works its own out again.
    struct RectCache {
        UiRect rect;
        unsigned worldVersion = 0;  // the transform's world version when it was worked out
        bool valid = false;
        RectCache() = default;
        RectCache(const RectCache&) {}
        RectCache& operator=(const RectCache&) {
            valid = false;
            return *this;
        }
    };

    glm::vec2 AnchorReference() const;
    UiRect ComputeRect() const;
    /// Forgets the cached rectangles of this object and of every UI object below it.
    void InvalidateSubtree();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 lastLocal_{0.0f};  // the transform's local x, y when last synced
    bool synced_ = false;
    mutable RectCache cache_;
};

/// Creates an active UI object (GameObject with a RectTransform) under `parent`.
RectTransform* CreateUiObject(const char* name, Transform* parent);
/// The same, placed: anchors from `anchorMin` to `anchorMax`, pivot, anchored position and size
/// delta (the size itself when both anchors are one point).
RectTransform* CreateUiObject(const char* name, Transform* parent, glm::vec2 anchorMin,
                              glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position,
                              glm::vec2 size);

}  // namespace engine::ui
