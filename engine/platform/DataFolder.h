#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The player's data folder: SDL's per-user preference folder for this game (created if needed),
/// or empty when the platform offers none.
class DataFolder {
public:
    static std::filesystem::path Default();
    /// Makes `folder` if it is missing and checks that it can be written; the problem, in words,
    /// when it cannot hold the player's data. Leaves nothing behind in the folder.
    static std::optional<std::string> Check(const std::filesystem::path& folder);
};

}  // namespace engine
