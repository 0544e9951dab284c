#pragma once

#include <cstdint>

namespace engine {
class Scene;
}

namespace Velkor {

/// One number for the state of a run, to tell whether two runs ended alike: every active rigid
/// body's position and rotation, each machine's plane index and ball count (in scene order), and
/// the player record as it would be saved.
class StateHash {
public:
    static std::uint64_t Of(const engine::Scene& scene);
};

}  // namespace Velkor
