/*
 * Gives an effect type's enumerator name, spelled as the effect files spell it in their "type"
 * field.
 */
#include "game/framework/EVFXType.h"

namespace Velkor {

std::string ToString(EVFXType type) {
    switch (type) {
        case EVFXType::EnemieBallExplosion: return "EnemieBallExplosion";
        case EVFXType::PlayerBallExplosion: return "PlayerBallExplosion";
        case EVFXType::PlayerHit: return "PlayerHit";
        case EVFXType::EnemieHit: return "EnemieHit";
        case EVFXType::Explosion: return "Explosion";
    }
    // A value outside the enum, such as 9, comes out as its digits.
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Velkor
