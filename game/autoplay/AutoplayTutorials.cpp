#include "game/autoplay/AutoplayTutorials.h"

#include "engine/core/Api.h"
#include "game/tutorials/AddingDetailsTutorialSystem.h"
#include "game/tutorials/DrawingTutorialSystem.h"

namespace Velkor {

// The systems live as long as their scene, so a scene without them is not searched again.
void AutoplayTutorials::Find() {
    const bool lost = (drawingFound_ && !drawing_) || (hintFound_ && !hint_);
    if (searched_ && !lost) return;
    searched_ = true;
    drawing_ = engine::FindObjectOfType<DrawingTutorialSystem>(true);
    hint_ = engine::FindObjectOfType<AddingDetailsTutorialSystem>(true);
    drawingFound_ = bool(drawing_);
    hintFound_ = bool(hint_);
}

// The system while its object is active, as a search of the active scene would find it.
template <class T>
const T* AutoplayTutorials::Active(const engine::Ref<T>& system) {
    const T* held = system.get();
    return held && held->gameObject()->ActiveInHierarchy() ? held : nullptr;
}

bool AutoplayTutorials::WatchingDemonstration() {
    Find();
    const auto* tutorial = Active(drawing_);
    return tutorial && tutorial->ShowPointer() && tutorial->Demonstrating() &&
           tutorial->CurvesDrawn() < static_cast<int>(tutorial->curves.size());
}

bool AutoplayTutorials::WatchingAssemblyHint() {
    Find();
    const auto* tutorial = Active(drawing_);
    const auto* hint = Active(hint_);
    return tutorial && tutorial->Demonstrating() && hint && hint->ShowPointer() &&
           hint->CountCircles() < 1;
}

}  // namespace Velkor
