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

}  // namespace engine
