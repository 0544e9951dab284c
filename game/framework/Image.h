#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/framework/Sprite.h"

namespace Velkor {

/// A full-screen picture with a tint (the shared background behind screens).
class Image : public engine::Component {
public:
    Sprite sprite;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Velkor
