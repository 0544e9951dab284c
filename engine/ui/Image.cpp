/*
 * Builds the quads for a sprite, or for a plain white box without one. OnPopulate picks the
 * texture, may shrink the rectangle to the sprite's aspect, and passes both to the routine for the
 * current type. Those routines cut the rectangle and the sprite at matching places, with UvAt
 * turning fractions from 0 to 1 into texture coordinates, so a partial fill crops the picture
 * instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
constexpr float kPi = 3.14159265358979f;

// The point of the unit square's border seen from its centre in direction `angle` (radians).
glm::vec2 SquareBorderPoint(float angle) {
    const glm::vec2 dir(std::cos(angle), std::sin(angle));
    // The larger component meets the border first: at 45 degrees both are about 0.707, so reach is
    // about 0.707 and the point is the corner (1, 1).
    const float reach = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    glm::vec2 p = glm::vec2(0.5f) + dir * reach;
    // Snap the rounding noise off corners and midpoints so that quarters meet exactly.
    for (int i = 0; i < 2; ++i) {
        const float snapped = std::round(p[i] * 2.0f) * 0.5f;
        if (std::abs(p[i] - snapped) < 1e-5f) p[i] = snapped;
    }
    return glm::clamp(p, glm::vec2(0.0f), glm::vec2(1.0f));
}
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

glm::vec2 Image::PreferredSize() const {
    if (!sprite_) return glm::vec2(0.0f);
    // At 100 pixels per unit a sprite pixel is one canvas unit; at 200 a sprite 64 pixels wide
    // prefers 32.
    return sprite_->Size() * (100.0f / sprite_->pixelsPerUnit);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    const glm::vec2 size = PreferredSize();
    rt.SetSizeWithCurrentAnchors(0, size.x);
    rt.SetSizeWithCurrentAnchors(1, size.y);
}

glm::vec2 Image::UvAt(glm::vec2 f) const { return sprite_ ? sprite_->Uv(f.x, f.y) : f; }

void Image::OnPopulate(UiMeshBuilder& out, const glm::vec4& color) {
    const UiTextureId tex = sprite_ ? out.Use(sprite_->texture) : kWhiteTexture;
    UiRect r = rectTransform().Rect();
    if (preserveAspect_ && sprite_ && type_ != Type::Sliced) {
        const glm::vec2 s = sprite_->Size();
        const float aspect = s.x / std::max(s.y, 1.0f);
        glm::vec2 size = r.size;
        // The longer side is cut so that the sprite fits inside: a square sprite in a 200 by 100
        // rectangle is drawn 100 by 100, centred.
        if (size.x / std::max(size.y, 1e-6f) > aspect) {
            size.x = size.y * aspect;
        } else {
            size.y = size.x / aspect;
        }
        r = {r.Center() - size * 0.5f, size};
    }
    switch (type_) {
        case Type::Simple: PopulateSimple(out, r, color, tex); break;
        case Type::Sliced: PopulateSliced(out, r, color, tex); break;
        case Type::Filled: PopulateFilled(out, r, color, tex); break;
    }
}

void Image::PopulateSimple(UiMeshBuilder& out, const UiRect& r, const glm::vec4& color,
                           UiTextureId tex) {
    out.AddBox(r.min, r.Max(), UvAt({0.0f, 0.0f}), UvAt({1.0f, 1.0f}), color, tex);
}

void Image::PopulateSliced(UiMeshBuilder& out, const UiRect& r, const glm::vec4& color,
                           UiTextureId tex) {
    if (!sprite_ || sprite_->border == glm::vec4(0.0f)) {
        PopulateSimple(out, r, color, tex);
        return;
    }
    const glm::vec4 b = sprite_->border;  // left, bottom, right, top in pixels
    const glm::vec2 spriteSize = glm::max(sprite_->Size(), glm::vec2(1.0f));
    // Turns border pixels into canvas units. The floor on the multiplier keeps a zero from
    // dividing.
    const float unit = 100.0f / sprite_->pixelsPerUnit / std::max(pixelsPerUnitMultiplier_, 1e-4f);
    glm::vec2 lo(b.x * unit, b.y * unit);
    glm::vec2 hi(b.z * unit, b.w * unit);
    // A rectangle smaller than its borders squeezes them in proportion.
    for (int a = 0; a < 2; ++a) {
        const float total = lo[a] + hi[a];
        if (total > r.size[a] && total > 0.0f) {
            // Borders of 30 and 10 in a width of 20 become 15 and 5, so the inner edges meet
            // instead of crossing.
            const float k = r.size[a] / total;
            lo[a] *= k;
            hi[a] *= k;
        }
    }
    // Positions use the scaled borders but the fractions below use the sprite's own, so a squeezed
    // or scaled corner still shows its whole piece of the sprite.
    const float xs[4] = {r.min.x, r.min.x + lo.x, r.Max().x - hi.x, r.Max().x};
    const float ys[4] = {r.min.y, r.min.y + lo.y, r.Max().y - hi.y, r.Max().y};
    const float fx[4] = {0.0f, b.x / spriteSize.x, 1.0f - b.z / spriteSize.x, 1.0f};
    const float fy[4] = {0.0f, b.y / spriteSize.y, 1.0f - b.w / spriteSize.y, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Squeezed borders leave a middle row or column without size, which needs no quad.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            out.AddBox({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, UvAt({fx[i], fy[j]}),
                       UvAt({fx[i + 1], fy[j + 1]}), color, tex);
        }
    }
}

void Image::PopulateFilled(UiMeshBuilder& out, const UiRect& r, const glm::vec4& color,
                           UiTextureId tex) {
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod_ == FillMethod::Radial360) {
        PopulateRadial(out, r, color, tex);
        return;
    }
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 f0(0.0f), f1(1.0f);
    // Origin 1 fills from the right or top, so an amount of 0.25 covers 0.75 to 1; other values
    // fill from the left or bottom, covering 0 to 0.25.
    if (fillOrigin_ == 1) {
        f0[axis] = 1.0f - fillAmount_;
    } else {
        f1[axis] = fillAmount_;
    }
    out.AddBox(r.min + r.size * f0, r.min + r.size * f1, UvAt(f0), UvAt(f1), color, tex);
}

// The filled sector is cut into quarter turns starting at the origin's edge midpoint; each
// quarter is the centre, its start point, the corner it passes (if reached) and its end point.
void Image::PopulateRadial(UiMeshBuilder& out, const UiRect& r, const glm::vec4& color,
                           UiTextureId tex) {
    // Indexed by RadialOrigin, with angles counter-clockwise from the right; an origin outside 0
    // to 3 is clamped to the nearest entry.
    static constexpr float kOriginAngle[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
    const float start = kOriginAngle[std::clamp(fillOrigin_, 0, 3)];
    const float sign = fillClockwise_ ? -1.0f : 1.0f;
    const float quarter = 0.5f * kPi;
    auto emit = [&](const std::array<glm::vec2, 4>& f) {
        std::array<glm::vec2, 4> pos, uv;
        for (size_t i = 0; i < 4; ++i) {
            // Angles are taken in the unit square and stretched here, so the 45 degree edge meets
            // the corner of a rectangle that is not square too.
            pos[i] = r.min + r.size * f[i];
            uv[i] = UvAt(f[i]);
        }
        out.AddQuad(pos, uv, color, tex);
    };
    for (int k = 0; k < 4; ++k) {
        // An amount of 0.6 gives parts 1, 1 and 0.4, then the loop stops.
        const float part = std::clamp(fillAmount_ * 4.0f - static_cast<float>(k), 0.0f, 1.0f);
        if (part <= 0.0f) break;
        const float a = start + sign * quarter * static_cast<float>(k);
        const float b = a + sign * quarter * part;
        const glm::vec2 centre(0.5f);
        const glm::vec2 pa = SquareBorderPoint(a);
        const glm::vec2 pb =
            part >= 1.0f ? SquareBorderPoint(a + sign * quarter) : SquareBorderPoint(b);
        // Quarters start at edge midpoints, so the corner lies halfway through. Past it the corner
        // must be a vertex, or the outline would cut straight across; before it the repeated end
        // point turns the quad into a triangle.
        if (part > 0.5f) {
            emit({centre, pa, SquareBorderPoint(a + sign * quarter * 0.5f), pb});
        } else {
            emit({centre, pa, pb, pb});
        }
    }
}

}  // namespace engine::ui
