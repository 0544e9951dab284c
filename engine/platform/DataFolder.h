#pragma once

#include <filesystem>

namespace engine {

/// The player's data folder: SDL's per-user preference folder for this game (created if needed),
/// or empty when the platform offers none.
class DataFolder {
public:
    static std::filesystem::path Default();
};

}  // namespace engine
