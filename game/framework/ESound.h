#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Velkor {

/// The game's sound effects, one for each moment that has a sound.
enum class ESound {
    BallPlaced,      // a ball of a stroke appears on the surface
    DetailAttached,  // a detail is fixed to the hull
    Shot,            // a gun fires
    BallPop,         // a ball breaks
    PilotHit,        // a pilot is hit
    CoinsArrive,     // flying coins reach the counter
    Win,             // the match is won
    Lose,            // the match is lost
    Tap,             // a button is pressed
};

inline constexpr std::size_t kSoundCount = 9;

/// The names of the sounds in the sound asset, in the order of ESound.
inline constexpr std::array<std::string_view, kSoundCount> kSoundNames = {
    "ballPlaced", "detailAttached", "shot", "ballPop", "pilotHit", "coins", "win", "lose", "tap"};

}  // namespace Velkor
