/*
 * Names the two kinds of reward, with explicit values in a 32-bit type.
 */
#pragma once

#include <cstdint>

namespace Velkor {

enum class ERewardType : std::int32_t { Currency = 0, Skin = 1 };

}  // namespace Velkor
