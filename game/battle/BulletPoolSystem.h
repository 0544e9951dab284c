#pragma once

#include "engine/core/Component.h"

namespace Velkor {

/// Marks the holder of the bullet ring in the scene; the ring itself is the shooting system's.
class BulletPoolSystem : public engine::Component {};

}  // namespace Velkor
