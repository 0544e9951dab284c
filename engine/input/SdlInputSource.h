#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <SDL2/SDL_events.h>

#include "engine/input/InputSource.h"

namespace engine {

/// Pointer events of the live window. The application loop hands it every SDL event; mouse
/// pressure on the left button becomes finger 0, real fingers get ids from 1. SDL's own
/// touch-to-mouse emulation is ignored so that a finger is never counted twice.
class SdlInputSource : public InputSource {
public:
    /// Converts `event` if it is a pointer event of a window `width` x `height` pixels.
    void Push(const SDL_Event& event, int width, int height);
    std::vector<PointerEvent> Collect(std::uint64_t frame) override;

private:
    int FingerId(SDL_FingerID sdlFinger);

    std::vector<PointerEvent> queued_;
    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
};

}  // namespace engine
