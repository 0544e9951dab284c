/*
 * Moves the object along a sine whose phase grows with frame time, around the local position
 * recorded in Start.
 */
#include "game/diagnostics/BobbingComponent.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Velkor {

void BobbingComponent::Start() { origin_ = transform().LocalPosition(); }

void BobbingComponent::Update() {
    phase_ += speed * engine::Time::DeltaTime();
    transform().SetLocalPosition(origin_ + amplitude * std::sin(phase_));
}

}  // namespace Velkor
