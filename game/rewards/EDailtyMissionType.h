#pragma once

#include <cstdint>

namespace Velkor {

/// What a daily mission counts.
enum class EDailtyMissionType : std::int32_t {
    PlayMinuites = 0,
    CompleteLevels = 1,
    GetSkins = 2,
    PopBalls = 3
};

}  // namespace Velkor
