#include "engine/platform/DataFolder.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

namespace engine {

std::filesystem::path DataFolder::Default() {
    char* path = SDL_GetPrefPath("ballmachines", "game");
    if (!path) return {};
    std::filesystem::path out(path);
    SDL_free(path);
    return out;
}

}  // namespace engine
