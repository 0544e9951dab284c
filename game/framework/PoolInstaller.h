#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Velkor {

/// Creates the general object pools from the definitions found among the resources.
class PoolInstaller : public engine::Component {
public:
    static constexpr int kExecutionOrder = -100;

    void Start() override;

    // Set in the scene.
    bool usePooling = false;
    int baseCapacity = 0;
    std::string loadingPath = "Pooling";
};

}  // namespace Velkor
