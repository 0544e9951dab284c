#pragma once

#include "game/scene/EnvironmentData.h"

namespace Velkor {

/// Sets the scene's look (sky, ambient light, fog) and adds its lights.
class EnvironmentBuilder {
public:
    static void Build(const EnvironmentData& data);
};

}  // namespace Velkor
