#include <cstdio>

#include "engine/core/Api.h"

int main() {
    engine::Engine engine;
    engine.RunFrames(10);
    std::printf("ran %llu frames\n", static_cast<unsigned long long>(engine.GetClock().FrameCount()));
    return 0;
}
