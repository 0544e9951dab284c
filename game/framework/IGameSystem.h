#pragma once

namespace Velkor {

/// Marker of a system: a scene component that takes part in the life cycle of its game state.
class IGameSystem {
public:
    virtual ~IGameSystem() = default;
};

}  // namespace Velkor
