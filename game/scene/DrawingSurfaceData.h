#pragma once

#include <filesystem>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Velkor {

/// The drawing surface and the camera that frames it, as designers tune them in
/// "scene/drawing_surface.json". The camera looks along +z at the battle plane (z = 0), where the
/// strokes become balls; the surface stands just behind that plane and fills the drawing
/// screen's middle area.
struct DrawingSurfaceData {
    static constexpr const char* kFile = "scene/drawing_surface.json";

    struct CameraFraming {
        glm::vec3 position{0.0f};
        glm::vec3 rotation{0.0f};                    // Euler angles, degrees
        float fieldOfView = 60.0f;                   // vertical, degrees, at the design resolution
        glm::vec2 designResolution{540.0f, 960.0f};  // other aspect ratios keep its width in view
    };
    struct Surface {
        glm::vec3 centre{0.0f};
        glm::vec2 size{10.0f, 8.0f};  // width and height of its face, world units
        float thickness = 0.2f;
        engine::Color color{1.0f};
        int layer = 8;  // touches nothing; found by the drawing's rays on this layer
    };

    CameraFraming camera;
    Surface surface;

    /// Reads `assetsFolder`/kFile; a missing file or a bad field throws the AssetError naming it.
    [[nodiscard]] static DrawingSurfaceData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static DrawingSurfaceData Parse(std::string_view text);
};

}  // namespace Velkor
