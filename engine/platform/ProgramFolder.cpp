/*
 * Asks SDL where the executable lies and returns that as a path, freeing SDL's string once copied.
 */
#include "engine/platform/ProgramFolder.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

namespace engine {

std::filesystem::path ProgramFolder::Get() {
    char* path = SDL_GetBasePath();  // needs no SDL_Init
    if (!path) return {};
    std::filesystem::path out(path);
    SDL_free(path);
    return out;
}

}  // namespace engine
