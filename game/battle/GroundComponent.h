#pragma once

#include "engine/core/Component.h"

namespace Velkor {

/// Marks the ground of the battle: a pilot touching it is hit.
class GroundComponent : public engine::Component {};

}  // namespace Velkor
