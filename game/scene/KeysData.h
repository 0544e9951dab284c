#pragma once

#include <filesystem>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "game/framework/ParticleLayer.h"
#include "game/rewards/ActivateKeySystem.h"

namespace Velkor {

/// The key of every second level as designers tune it in "scene/keys.json": where it waits,
/// how near a ball must come, its look and effects, and the counter that slides in.
struct KeysData {
    static constexpr const char* kFile = "scene/keys.json";

    glm::vec3 position{0.0f, 3.5f, 0.6f};  // world point the key waits at
    ActivateKeySystem::Tuning watcher;     // "checkBallRadius", "timeForShowingCounter"
    float size = 1.0f;                     // the model's height, world units
    engine::Color color{1.0f, 0.82f, 0.24f, 1.0f};
    int slots = 3;        // key slots of the counter
    ParticleLayer glow;   // loops while the key waits
    ParticleLayer burst;  // plays once when it is collected

    /// Reads `assetsFolder`/kFile; a missing file or a bad field throws the AssetError naming it.
    [[nodiscard]] static KeysData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static KeysData Parse(std::string_view text);
};

}  // namespace Velkor
