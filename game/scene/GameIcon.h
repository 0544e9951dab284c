#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Texture2D.h"

namespace Velkor {

/// The game's icon, drawn in code: a machine of orange balls with its pilot and a propeller,
/// on a rounded sky-blue square. The desktop install writes it as a PNG.
class GameIcon {
public:
    /// The icon `size` pixels square, anti-aliased, transparent round the square's corners.
    static std::shared_ptr<engine::Texture2D> Draw(int size);
    /// Writes Draw(size) to `file` as a PNG; false when it cannot be written.
    static bool WritePNG(int size, const std::filesystem::path& file);
};

}  // namespace Velkor
