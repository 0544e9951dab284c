// The game's executable: reads the command line and runs the engine.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Api.h"

namespace {

struct Options {
    bool headless = true;
    long frames = 600;
    unsigned long long seed = 0;
    std::string saveDir;
};

void PrintHelp() {
    std::printf(
        "usage: game [options]\n"
        "  --headless       run without a window (the default until the window arrives)\n"
        "  --frames N       run N frames, then quit (default 600)\n"
        "  --seed N         seed of the random source (default 0)\n"
        "  --save-dir DIR   folder for the stored progress (default: in memory)\n"
        "  --help           this text\n");
}

bool ParseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && out >= 0;
}

// Returns false (after printing why) when the command line cannot be used.
bool Parse(int argc, char** argv, Options& o, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames" || arg == "--seed") {
            const char* v = value();
            if (!v || !ParseNumber(v, n)) {
                std::fprintf(stderr, "game: %s needs a whole number\n", arg.c_str());
                return false;
            }
            if (arg == "--frames") o.frames = static_cast<long>(n);
            else o.seed = static_cast<unsigned long long>(n);
        } else if (arg == "--save-dir") {
            const char* v = value();
            if (!v) {
                std::fprintf(stderr, "game: --save-dir needs a folder\n");
                return false;
            }
            o.saveDir = v;
        } else {
            std::fprintf(stderr, "game: unknown option %s (see --help)\n", arg.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!Parse(argc, argv, options, help)) return 2;
    if (help) {
        PrintHelp();
        return 0;
    }
    engine::EngineConfig config;
    config.seed = options.seed;
    config.dataFolder = options.saveDir;
    engine::Engine engine(config);
    std::printf("game: headless, %ld frames, seed %llu, save folder %s\n", options.frames,
                options.seed, options.saveDir.empty() ? "(memory)" : options.saveDir.c_str());
    engine.RunFrames(static_cast<int>(options.frames));
    std::printf("game: ran %llu frames (%.2f s of game time)\n",
                static_cast<unsigned long long>(engine.GetClock().FrameCount()),
                engine.GetClock().FrameTime());
    return 0;
}
