#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

/// Draws a sprite (or a plain box without one) in its rectangle, tinted by its colour: whole
/// (simple), as a nine-slice frame (sliced, corners kept at their size) or partly (filled, by
/// fill amount, along x, along y or around the centre).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Origins: horizontal Left = 0, Right = 1; vertical Bottom = 0, Top = 1; radial Bottom = 0,
    /// Right = 1, Top = 2, Left = 3.
    enum Origin { kOriginLeft = 0, kOriginRight = 1, kOriginBottom = 0, kOriginTop = 1 };
    enum RadialOrigin { kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3 };

    Image() = default;
    Image(const Image&) = default;

    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    Type GetType() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    /// 0..1 (clamped).
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    /// Divides the sliced border size (2 draws the corners half as large).
    void SetPixelsPerUnitMultiplier(float m) { pixelsPerUnitMultiplier_ = m; }
    /// Resizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();
    /// The sprite's size in canvas units (0 without a sprite): the preferred size in a layout.
    glm::vec2 PreferredSize() const;

protected:
    void OnPopulate(UiMeshBuilder& out, const glm::vec4& color) override;

private:
    void PopulateSimple(UiMeshBuilder& out, const UiRect& r, const glm::vec4& color,
                        UiTextureId tex);
    void PopulateSliced(UiMeshBuilder& out, const UiRect& r, const glm::vec4& color,
                        UiTextureId tex);
    void PopulateFilled(UiMeshBuilder& out, const UiRect& r, const glm::vec4& color,
                        UiTextureId tex);
    void PopulateRadial(UiMeshBuilder& out, const UiRect& r, const glm::vec4& color,
                        UiTextureId tex);
    glm::vec2 UvAt(glm::vec2 fraction) const;

    SpriteRef sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine::ui
