#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include <SDL2/SDL_events.h>

#include "engine/input/InputSource.h"

namespace engine {

/// Pointer events of the live window. The application loop hands it every SDL event; mouse
/// pressure on the left button becomes finger 0, real fingers get ids from 1. SDL's own
/// touch-to-mouse emulation is ignored so that a finger is never counted twice. Positions are
/// given in pixels of the game's frame (the part of the window the game draws in): a press in
/// the bars around it is dropped with everything that follows from it, a hovering mouse that
/// moves into them leaves; a drag that began in the frame goes on wherever the pointer goes.
class SdlInputSource : public InputSource {
public:
    /// The window's size, and the frame's bottom-left corner and size inside it, in pixels (the
    /// window origin at its bottom-left corner too). Until set: a 540 x 960 window, all frame.
    void SetFrame(glm::ivec2 windowSize, glm::ivec2 frameOrigin, glm::ivec2 frameSize);
    /// Converts `event` if it is a pointer event of the window.
    void Push(const SDL_Event& event);
    std::vector<PointerEvent> Collect(std::uint64_t frame) override;

private:
    int FingerId(SDL_FingerID sdlFinger);
    /// Window pixels (SDL's: from the top-left corner) to frame pixels.
    glm::vec2 ToFrame(float windowX, float windowY) const;
    bool InFrame(glm::vec2 p) const;
    void PushMouseButton(const SDL_MouseButtonEvent& button, bool down);
    void PushMouseMotion(const SDL_MouseMotionEvent& motion);
    void PushFinger(const SDL_TouchFingerEvent& finger, Uint32 type);

    std::vector<PointerEvent> queued_;
    std::map<SDL_FingerID, int> fingers_;
    std::set<SDL_FingerID> droppedFingers_;  // went down in the bars: ignored until they lift
    bool mouseDown_ = false;                 // pressed inside the frame and not yet released
    bool mouseHovering_ = false;             // the last hover was inside the frame
    glm::vec2 window_{540.0f, 960.0f};
    glm::vec2 frameOrigin_{0.0f};
    glm::vec2 frameSize_{540.0f, 960.0f};
};

}  // namespace engine
