#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

enum class LightType { Directional, Point };

/// A light: directional lights shine along their transform's forward (+z), point lights from
/// their position out to `range`. The renderer uses the first four enabled lights it finds.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = colors::kWhite;
    float intensity = 1.0f;
    float range = 10.0f;
};

}  // namespace engine
