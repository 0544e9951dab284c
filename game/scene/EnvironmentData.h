#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Velkor {

/// The look of the level's world as designers tune it in "scene/environment.json": the sky the
/// cameras clear to, the ambient light, the fog and the directional lights.
struct EnvironmentData {
    static constexpr const char* kFile = "scene/environment.json";

    struct Light {
        glm::vec3 rotation{0.0f};  // Euler angles, degrees; the light shines along its +z
        engine::Color color{1.0f};
        float intensity = 1.0f;
    };

    engine::Color skyTop{1.0f}, skyHorizon{1.0f}, skyBottom{1.0f};
    engine::Color ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
    bool fog = false;
    engine::Color fogColor{1.0f};
    float fogDensity = 0.0f;
    std::vector<Light> lights;  // the renderer uses the first four

    /// Reads `assetsFolder`/kFile; a missing file or a bad field throws the AssetError naming it.
    [[nodiscard]] static EnvironmentData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static EnvironmentData Parse(std::string_view text);
};

}  // namespace Velkor
