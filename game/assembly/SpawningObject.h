#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Velkor {

/// A scene object to place on the drawing surface: its template and where it stands.
struct SpawningObject {
    engine::Ref<engine::GameObject> spawningObject;  // template
    engine::Ref<engine::Transform> spawnPoint;
};

}  // namespace Velkor
