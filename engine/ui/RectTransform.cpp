/*
 * Places UI rectangles inside their parents' and keeps each object's Transform in step. Size flows
 * down the tree: on a cache miss Rect asks the parent's Rect, and a change of size, anchors or
 * pivot drops the cached rectangles below. Position goes through Sync, which compares the
 * transform's local x, y with lastLocal_ to tell a direct move from a moved anchor reference.
 * Setters that shift the reference therefore call Sync both before and after the change.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

RectTransform* CreateUiObject(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = go->AddComponent<RectTransform>();
    // Without this the first Sync would derive the anchored position from the transform's local
    // position; setting it puts the pivot on the anchor reference.
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

RectTransform* CreateUiObject(const char* name, Transform* parent, glm::vec2 anchorMin,
                              glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position,
                              glm::vec2 size) {
    RectTransform* rt = CreateUiObject(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().Parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::Rect() const {
    const unsigned version = transform().WorldVersion();
    // Both tests are needed: the version catches moves and a new parent, while a new size delta
    // alone leaves the version as it is and only clears `valid`.
    if (!cache_.valid || cache_.worldVersion != version) {
        cache_.rect = ComputeRect();
        cache_.worldVersion = version;
        cache_.valid = true;
    }
    return cache_.rect;
}

UiRect RectTransform::ComputeRect() const {
    // Parent 400 wide, anchors 0.25 to 0.75, size delta 20: the width is 20 + 400 * 0.5 = 220, and
    // with pivot 0.5 min.x is -110.
    glm::vec2 size = sizeDelta_;
    if (const RectTransform* parent = ParentRect()) {
        size += parent->Rect().size * (anchorMax_ - anchorMin_);
    }
    return {-pivot_ * size, size};
}

void RectTransform::InvalidateSubtree() {
    cache_.valid = false;
    for (Transform* child : transform().Children()) {
        // The walk can stop at a child without a RectTransform: ParentRect looks one level up
        // only, so nothing below that child takes its size from here.
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->InvalidateSubtree();
    }
}

// Needs no Sync, as the object's own reference depends on the parent's rectangle, its anchors and
// its pivot, not on its size. Children pick up their moved references at their next Sync.
void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    InvalidateSubtree();
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const UiRect pr = parent->Rect();
    // The pivot picks the point within the anchors' span: anchors 0 and 1 with pivot 0.5 give the
    // parent's middle.
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min + pr.size * anchor;
}

void RectTransform::Sync() {
    Transform& t = transform();
    const glm::vec3 local = t.LocalPosition();
    const glm::vec2 ref = AnchorReference();
    // If the transform was moved and the parent resized since the last call, the move wins and the
    // offset is measured from the new reference.
    if (!synced_ || glm::vec2(local) != lastLocal_) {
        anchoredPosition_ = glm::vec2(local) - ref;  // moved directly (or first sight)
    } else {
        const glm::vec2 wanted = ref + anchoredPosition_;
        if (wanted != glm::vec2(local)) t.SetLocalPosition({wanted, local.z});
    }
    // Read back from the transform, so the exact comparison above sees a difference only after
    // somebody else's move.
    lastLocal_ = glm::vec2(t.LocalPosition());
    synced_ = true;
}

glm::vec2 RectTransform::AnchoredPosition() {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    // Marks the object as synced; otherwise the next Sync would count as first sight and overwrite
    // `p`.
    Sync();
    anchoredPosition_ = p;
    const glm::vec3 local = transform().LocalPosition();
    const glm::vec3 wanted(AnchorReference() + p, local.z);
    if (wanted != local) transform().SetLocalPosition(wanted);  // unchanged: keep cached matrices
    lastLocal_ = glm::vec2(transform().LocalPosition());
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    if (v == anchorMin_) return;
    // Takes in a pending direct move against the old anchors; the second Sync then moves the
    // transform to hold that offset from the new ones.
    Sync();
    anchorMin_ = v;
    InvalidateSubtree();
    Sync();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v == anchorMax_) return;
    Sync();
    anchorMax_ = v;
    InvalidateSubtree();
    Sync();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    InvalidateSubtree();
    Sync();
}

void RectTransform::SetPivot(glm::vec2 v) {
    if (v == pivot_) return;
    Sync();
    pivot_ = v;
    InvalidateSubtree();
    Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const int a = std::clamp(axis, 0, 1);
    float parentSize = 0.0f;
    if (const RectTransform* parent = ParentRect()) parentSize = parent->Rect().size[a];
    glm::vec2 delta = sizeDelta_;
    // Inverse of ComputeRect on one axis: for size 300 in a parent 400 wide with anchors half of
    // it apart, the delta is 300 - 200 = 100.
    delta[a] = size - parentSize * (anchorMax_[a] - anchorMin_[a]);
    SetSizeDelta(delta);
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() const {
    const UiRect r = Rect();
    const glm::vec2 max = r.Max();
    return {glm::vec3(r.min.x, r.min.y, 0.0f), glm::vec3(r.min.x, max.y, 0.0f),
            glm::vec3(max.x, max.y, 0.0f), glm::vec3(max.x, r.min.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() {
    // Must precede the matrix read, since it may move the transform. Ancestors are not synced
    // here.
    Sync();
    std::array<glm::vec3, 4> corners = LocalCorners();
    const glm::mat4& m = transform().LocalToWorldMatrix();
    for (glm::vec3& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
    return corners;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) {
    Sync();
    // Testing in local space makes rotation and scale count, unlike a test against WorldBounds.
    const glm::vec3 local = transform().InverseTransformPoint(glm::vec3(screen, 0.0f));
    return Rect().Contains(glm::vec2(local));
}

void RectTransform::WorldBounds(glm::vec2& min, glm::vec2& max) {
    const auto corners = WorldCorners();
    min = max = glm::vec2(corners[0]);
    for (const glm::vec3& c : corners) {
        min = glm::min(min, glm::vec2(c));
        max = glm::max(max, glm::vec2(c));
    }
}

}  // namespace engine::ui
