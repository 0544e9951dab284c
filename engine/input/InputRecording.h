#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"

namespace engine {

/// One pointer event and the engine frame it arrived at (counting from 1).
struct RecordedEvent {
    std::uint64_t frame = 0;
    PointerEvent event;
};

/// The game's frame taking a new size (its window was resized) from engine frame `frame` on,
/// before that frame's events.
struct RecordedResize {
    std::uint64_t frame = 0;
    int width = 0;  // pixels
    int height = 0;
};

/// Everything a run needs to be played again exactly: what it started from (seed, screen,
/// calendar, stored preferences, the options that change it), every pointer event it received,
/// every new size of its frame and how it ended. The engine gives the options no meaning; the
/// program that writes them does.
struct InputRecording {
    std::string version;  // of the program that recorded it
    std::uint64_t seed = 0;
    int screenWidth = 540;  // the game's frame in pixels: pointer positions live in it
    int screenHeight = 960;
    std::int64_t startTime = 0;                      // calendar start, seconds since 1970 (UTC)
    std::map<std::string, std::string> options;      // name -> value
    std::map<std::string, std::string> preferences;  // the stored preferences at the start
    std::vector<RecordedEvent> events;               // in the order they arrived
    std::vector<RecordedResize> resizes;             // in frame order
    std::uint64_t endFrame = 0;                      // frames the run lasted
    std::optional<std::uint64_t> hash;               // state hash at its end, when it was taken
};

}  // namespace engine
