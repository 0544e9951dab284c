// The floor of a headless start: a program that starts SDL and quits. Timed as a whole process
// beside `game --headless --frames 1` (scripts/startup-time.sh).
#include <SDL2/SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    SDL_Quit();
    return 0;
}
