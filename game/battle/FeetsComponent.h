#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace Velkor {

/// The feet of a machine: their body and whether they still stand; data only.
class FeetsComponent : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rb;
    bool isActive = true;
};

}  // namespace Velkor
