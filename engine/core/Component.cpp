/*
 * Carries out the parts of a component that depend on its game object: transform, name, enabling
 * and routines all go through owner_ to the object or its scene.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

// A copy is a new, unattached component with the same settings; it wakes on its own.
Component::Component(const Component& other)
    : Object(other),
      clone_(other.clone_),
      classId_(other.classId_),
      executionOrder_(other.executionOrder_),
      phases_(other.phases_),
      moduleKind_(other.moduleKind_),
      enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
    // An unchanged flag returns before owner_ is touched. A real change needs an attached
    // component, and the scene is handed the new value because enabled_ isn't written here.
    if (enabled_ == enabled) return;
    owner_->GetScene().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    // owner_ is tested before it is used, so an unattached component gives false.
    return enabled_ && owner_ && owner_->ActiveInHierarchy() && !destroyed_;
}

void Component::StartCoroutine(Routine routine) {
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        Log::Warning(
            Format("Coroutine couldn't be started because the game object '{0}' is "
                   "inactive!",
                   owner_ ? owner_->Name() : std::string("?")));
        return;
    }
    // Passing `this` as the owner is what lets StopAllCoroutines stop the routine later.
    owner_->GetScene().Routines().Start(std::move(routine), this);
}

void Component::StopAllCoroutines() {
    if (owner_) owner_->GetScene().Routines().StopOwner(this);
}

}  // namespace engine
