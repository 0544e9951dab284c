/*
 * Answers two yes-or-no questions about the running tutorials, looking the systems up in the scene
 * on each call, so nothing is cached and a scene without them answers no.
 */
#include "game/autoplay/AutoplayTutorials.h"

#include "engine/core/Api.h"
#include "game/tutorials/AddingDetailsTutorialSystem.h"
#include "game/tutorials/DrawingTutorialSystem.h"

namespace Velkor {

namespace {

// The scene's system of that class, or null in a scene without it.
template <class T>
const T* Find() {
    const auto found = engine::FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace

bool AutoplayTutorials::WatchingDemonstration() {
    const auto* tutorial = Find<DrawingTutorialSystem>();
    // The comparison is strict: with three curves it holds at 0 to 2 drawn and ends at 3.
    return tutorial && tutorial->ShowPointer() && tutorial->Demonstrating() &&
           tutorial->CurvesDrawn() < static_cast<int>(tutorial->curves.size());
}

bool AutoplayTutorials::WatchingAssemblyHint() {
    const auto* tutorial = Find<DrawingTutorialSystem>();
    const auto* hint = Find<AddingDetailsTutorialSystem>();
    return tutorial && tutorial->Demonstrating() && hint && hint->ShowPointer() &&
           hint->CountCircles() < 1;
}

}  // namespace Velkor
