#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {
class SceneManager;
}

namespace Velkor {

/// One scene the program can start: how to register it, and whether it is a diagnostic one
/// (a demo or a gallery), which must never write the player's real save.
struct SceneEntry {
    /// Registers the scene under a build index; a scene may reload itself by that index. Scenes
    /// that read data read it now, once, from the assets folder (a bad file throws).
    std::function<void(engine::SceneManager&, int buildIndex, const std::filesystem::path& assets)>
        registration;
    bool diagnostic = false;
};

/// The scenes `--scene` picks from, by name: the game and the diagnostics.
class SceneList {
public:
    static constexpr const char* kDefault = "game";

    static const std::map<std::string, SceneEntry>& All();
    /// The scene named `name`, or none.
    static const SceneEntry* Find(const std::string& name);
    /// Where the player's data goes for `entry`: the folder asked for, else the player's own
    /// folder; a diagnostic scene without a folder asked for keeps its data in memory only
    /// (an empty path), so a demo run never changes the real record.
    static std::filesystem::path DataFolder(
        const SceneEntry& entry, const std::optional<std::filesystem::path>& asked,
        const std::function<std::filesystem::path()>& playersFolder);
};

}  // namespace Velkor
