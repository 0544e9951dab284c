/*
 * Looks up a material's colours and floats by name and derives the outline, pattern and gloss from
 * the same maps on each call, so a value set by name counts too.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(ShaderKind shader, std::string mainColorProperty)
    : shader_(shader), mainColorProperty_(std::move(mainColorProperty)) {}

Color Material::GetColor(const std::string& n) const {
    auto it = colors_.find(n);
    return it == colors_.end() ? colors::kWhite : it->second;
}

float Material::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(const std::string& n) const {
    return colors_.count(n) != 0 || floats_.count(n) != 0;
}

float Material::OutlineWidth() const {
    return std::max(
        {GetFloat("#OUTLINE# Outline Width"), GetFloat("_Outline"), GetFloat("_OutlineWidth")});
}

SurfacePattern Material::Pattern() const {
    const int value = static_cast<int>(GetFloat("_Pattern"));
    // The cast drops the fraction, so 2.9 gives 2 (Dots); 0, negative values and 7 or more give
    // None. Swirl must stay the last enumerator for this range to hold.
    const bool known = value > 0 && value <= static_cast<int>(SurfacePattern::Swirl);
    return known ? static_cast<SurfacePattern>(value) : SurfacePattern::None;
}

void Material::SetPattern(SurfacePattern pattern, const Color& color) {
    SetFloat("_Pattern", static_cast<float>(pattern));
    SetColor("_PatternColor", color);
}

float Material::Glossiness() const {
    // GetFloat alone reads 0 for an unset name, so HasProperty is what separates unset from matte.
    return HasProperty("_Glossiness") ? std::clamp(GetFloat("_Glossiness"), 0.0f, 1.0f) : 0.5f;
}

}  // namespace engine
