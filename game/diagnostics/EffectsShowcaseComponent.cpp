/*
 * Runs a timetable on accumulated frame time: Update first brings back renderers whose hiding time
 * is over, then calls SpawnNext for every effect that is due.
 */
#include "game/diagnostics/EffectsShowcaseComponent.h"

#include "engine/core/Time.h"
#include "game/framework/EventManager.h"

namespace Velkor {

void EffectsShowcaseComponent::Start() {
    if (pool) pool->OnInit();
    // A negative time means the stand has nothing to bring back.
    shownAgainAt_.assign(stands.size(), -1.0f);
}

void EffectsShowcaseComponent::Update() {
    elapsed_ += engine::Time::DeltaTime();
    for (size_t i = 0; i < stands.size(); ++i) {
        if (shownAgainAt_[i] >= 0.0f && elapsed_ >= shownAgainAt_[i]) {
            shownAgainAt_[i] = -1.0f;
            if (stands[i].burst) stands[i].burst->SetEnabled(true);
        }
    }
    // By default effects fall due at 0.2, 0.8 and 1.4 seconds; a long frame catches up on several.
    // The loop ends only if interval is above zero.
    while (!stands.empty() && elapsed_ >= firstDelay + interval * static_cast<float>(spawned_)) {
        SpawnNext();
    }
}

void EffectsShowcaseComponent::SpawnNext() {
    const size_t index = static_cast<size_t>(spawned_) % stands.size();
    // Counted before the checks, so a turn without a hub or place is skipped, not retried.
    ++spawned_;
    const Stand& stand = stands[index];
    EventManager* hub = EventManager::Instance();
    if (!hub || !stand.at) return;
    hub->SpawnVFX(stand.at.get(), stand.type, stand.attached);
    if (stand.burst) {
        stand.burst->SetEnabled(false);
        shownAgainAt_[index] = elapsed_ + hiddenFor;
    }
}

}  // namespace Velkor
