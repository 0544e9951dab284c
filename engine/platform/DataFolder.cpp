/*
 * Finds the player's data folder through SDL and tests whether a folder can hold data. Check
 * returns a reason in words, or nullopt when the folder is usable.
 */
#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

namespace engine {

std::filesystem::path DataFolder::Default() {
    char* path = SDL_GetPrefPath("ballmachines", "game");
    if (!path) return {};
    std::filesystem::path out(path);
    // SDL allocated the string, so SDL must free it, after the copy.
    SDL_free(path);
    return out;
}

std::optional<std::string> DataFolder::Check(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (folder.empty()) return "no folder was given";
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return "it is not a folder";
    // Missing parents are made too, and a folder that already exists is no error.
    fs::create_directories(folder, error);
    if (error) return "it cannot be made (" + error.message() + ")";
    // Writing a probe is the only sure test: permissions, read-only mounts and full disks.
    const fs::path probe = folder / ".write-check.tmp";
    // O_TRUNC accepts a probe left by an interrupted check.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("it cannot be written (") + std::strerror(errno) + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace engine
