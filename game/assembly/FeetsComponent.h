#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace Velkor {

/// Marks the feet of a machine: what the machine stands on. Data only.
class FeetsComponent : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rb;  // the feet's own body
    bool isActive = true;
};

}  // namespace Velkor
