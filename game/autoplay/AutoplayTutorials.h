#pragma once

#include "engine/core/Ref.h"

namespace Velkor {

class AddingDetailsTutorialSystem;
class DrawingTutorialSystem;

/// How the bot goes through the tutorials as a new player would, on the levels that demonstrate
/// the first stroke: it watches the demonstration before it draws, and one gesture of the
/// assembly hint before it drags its first detail. Its touches then close each tutorial as a
/// player's would. It only reads the tutorials' state; their systems are found once per scene
/// and held by safe references.
class AutoplayTutorials {
public:
    /// The demonstration is playing and has not yet drawn every curve once.
    bool WatchingDemonstration();
    /// On such a level, the assembly hint shows and has not yet played its first gesture to the
    /// end.
    bool WatchingAssemblyHint();

private:
    /// Finds the systems on the first ask, and again once one that was found is gone.
    void Find();
    template <class T>
    static const T* Active(const engine::Ref<T>& system);

    engine::Ref<DrawingTutorialSystem> drawing_;
    engine::Ref<AddingDetailsTutorialSystem> hint_;
    bool searched_ = false;
    bool drawingFound_ = false;
    bool hintFound_ = false;
};

}  // namespace Velkor
