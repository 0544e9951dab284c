#pragma once

#include "engine/core/Component.h"

namespace Velkor {

/// Marks an object that swallows bullets: a bullet touching it goes unseen and hurts nothing.
class ShredderComponent : public engine::Component {};

}  // namespace Velkor
