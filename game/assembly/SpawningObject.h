#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Velkor {

/// A scene object that levels place on the drawing surface; each level's plan says whether it
/// stands there, and where.
struct SpawningObject {
    engine::Ref<engine::GameObject> spawningObject;  // template
};

}  // namespace Velkor
