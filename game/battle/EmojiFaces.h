#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Velkor {

/// The enemy pilot's faces for the result bubble, painted pixel by pixel (no image files):
/// square textures of `size` pixels, transparent around a round yellow face.
class EmojiFaces {
public:
    /// How a beaten enemy looks: sad, crying, dizzy.
    static std::vector<std::shared_ptr<engine::Texture2D>> Losing(int size);
    /// How a winning enemy looks: grinning, winking, cool.
    static std::vector<std::shared_ptr<engine::Texture2D>> Winning(int size);
};

}  // namespace Velkor
