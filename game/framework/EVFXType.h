#pragma once

#include <cstdint>
#include <string>

namespace Velkor {

/// The kinds of pooled particle effect.
enum class EVFXType : std::int32_t {
    EnemieBallExplosion = 0,
    PlayerBallExplosion = 1,
    PlayerHit = 2,
    EnemieHit = 3,
    Explosion = 4,
};

std::string ToString(EVFXType type);

}  // namespace Velkor
