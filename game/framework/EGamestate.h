#pragma once

#include <cstdint>
#include <string>

namespace Velkor {

/// The game states. The values are fixed (and not contiguous): scenes and saved data name them.
enum class EGamestate : std::int32_t {
    Loading = 1,
    Menu = 2,
    Game = 3,
    Pause = 4,
    Drawing = 5,
    AddingDetails = 6,
    Result = 10,
    CurrencyShared = 100,
    Shop = 200,
};

/// The value's name ("Drawing"), as log lines print it; the number for a value without a name.
std::string ToString(EGamestate state);

}  // namespace Velkor
