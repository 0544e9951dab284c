#pragma once

#include "game/framework/Bootstrap.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// Moves the UI gallery on to its next page after a number of frames in state S. One class per
/// state, since a scene holds each system class once.
template <EGamestate S>
class GalleryTourSystem : public GameSystem, public IUpdating {
public:
    void OnUpdate() override {
        if (++frames_ < framesPerPage) return;
        frames_ = 0;
        Bootstrap::ChangeGameState(next);
    }

    int framesPerPage = 120;
    EGamestate next = S;

private:
    int frames_ = 0;
};

}  // namespace Velkor
