/*
 * Fits a root canvas to the screen in pixels. OnEnable registers with the UiSystem and applies the
 * current screen size at once; ApplyScreen then derives the scale factor, sizes the rectangle in
 * canvas units and places the transform so the scaled rectangle covers the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::Awake() { Rect(); }

void Canvas::OnEnable() {
    UiSystem& ui = Engine::Current().Module<UiSystem>();
    ui.Register(this);
    if (IsRootCanvas()) ApplyScreen(ui.ScreenWidth(), ui.ScreenHeight());
}

void Canvas::OnDisable() {
    // The canvas can be disabled when no engine is current, and then there is nothing to
    // unregister from.
    if (!Engine::HasCurrent()) return;
    if (UiSystem* ui = Engine::Current().FindModule<UiSystem>()) ui->Unregister(this);
}

RectTransform& Canvas::Rect() {
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    return *rt;
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = transform().Parent();
    // The search starts at the parent, so the canvas does not find itself.
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>(true);
}

float Canvas::ScaleForScreen(glm::vec2 screen, glm::vec2 reference, float match) {
    // Guards the divisions and logarithms below.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    const float m = std::clamp(match, 0.0f, 1.0f);
    // For 2160x1920 against 1080x1920, logW is 1 and logH is 0; match 0.5 gives 2^0.5, about 1.41,
    // where a plain average would give 1.5.
    return std::exp2(logW + (logH - logW) * m);
}

void Canvas::ApplyScreen(int width, int height) {
    const glm::vec2 screen(static_cast<float>(std::max(width, 1)),
                           static_cast<float>(std::max(height, 1)));
    // The lower bound keeps the division of the screen size below away from zero.
    scaleFactor_ = scaleMode_ == ScaleMode::ScaleWithScreenSize
                       ? ScaleForScreen(screen, referenceResolution_, match_)
                       : std::max(constantScale_, 1e-4f);
    RectTransform& rt = Rect();
    rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(screen / scaleFactor_);
    Transform& t = transform();
    // With the pivot in the middle, placing the object at the screen centre puts the rectangle's
    // lower left corner at the origin.
    const glm::vec3 centre(screen * 0.5f, 0.0f);
    const glm::vec3 scale(scaleFactor_, scaleFactor_, 1.0f);
    if (t.LocalPosition() != centre) t.SetLocalPosition(centre);
    if (t.LocalScale() != scale) t.SetLocalScale(scale);
    if (t.LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rt.Sync();
}

}  // namespace engine::ui
