/*
 * Turns SDL mouse, touch and window events into one queue of PointerEvents. Push passes an event
 * to its handler, which converts the position with ToFrame, tests it with InFrame where the
 * frame's edge matters, and appends to queued_; Collect hands the queue over and leaves it empty.
 * Three pieces of state tie a press to what follows it: mouseDown_ for the button, fingers_ for
 * the ids of tracked touches, and droppedFingers_ for touches that began outside the frame.
 * Conversions use the sizes last given to SetFrame, so it has to be called before events of a new
 * layout are pushed.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL2/SDL_touch.h>

namespace engine {

// Returns the id already given to this touch, or the smallest number from 1 that no tracked touch
// holds. With ids 1 and 3 in use, the next finger gets 2.
int SdlInputSource::FingerId(SDL_FingerID sdlFinger) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [key, value] : fingers_) taken = taken || value == id;
        if (!taken) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInputSource::SetFrame(glm::ivec2 windowSize, glm::ivec2 frameOrigin, glm::ivec2 frameSize) {
    window_ = glm::vec2(windowSize);
    frameOrigin_ = glm::vec2(frameOrigin);
    frameSize_ = glm::vec2(frameSize);
}

// In a 600 x 960 window with the frame at (30, 0), SDL's point (130, 60) becomes (100, 900).
glm::vec2 SdlInputSource::ToFrame(float windowX, float windowY) const {
    // SDL counts y from the top; the game counts from the bottom.
    return glm::vec2(windowX, window_.y - windowY) - frameOrigin_;
}

bool SdlInputSource::InFrame(glm::vec2 p) const {
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= frameSize_.x && p.y <= frameSize_.y;
}

void SdlInputSource::PushMouseButton(const SDL_MouseButtonEvent& button, bool down) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const glm::vec2 p = ToFrame(static_cast<float>(button.x), static_cast<float>(button.y));
    if (down && !InFrame(p)) return;   // a press in the bars hits nothing
    // This also swallows the release that comes after a focus loss has already cancelled the
    // press.
    if (!down && !mouseDown_) return;  // the release of such a press
    mouseDown_ = down;
    queued_.push_back({down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0, p, true});
}

void SdlInputSource::PushMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const glm::vec2 p = ToFrame(static_cast<float>(motion.x), static_cast<float>(motion.y));
    if (mouseDown_) {
        queued_.push_back({PointerEvent::Kind::Move, 0, p, true});
        return;
    }
    // Without a button held the mouse only hovers (the UI highlights what it is over); over the
    // bars it is over nothing.
    if (InFrame(p)) {
        queued_.push_back({PointerEvent::Kind::Hover, 0, p, true});
        mouseHovering_ = true;
    } else if (mouseHovering_) {
        queued_.push_back({PointerEvent::Kind::Leave, 0, glm::vec2(0.0f), true});
        mouseHovering_ = false;
    }
}

void SdlInputSource::PushFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return;  // the mouse copied as a finger: it already came as the mouse
    // SDL gives touch coordinates as fractions of the window, so they are scaled to pixels first.
    const glm::vec2 p = ToFrame(finger.x * window_.x, finger.y * window_.y);
    if (type == SDL_FINGERDOWN && !InFrame(p)) droppedFingers_.insert(finger.fingerId);
    // Tested before FingerId is called, so an ignored touch does not take up an id.
    if (droppedFingers_.count(finger.fingerId)) {
        if (type == SDL_FINGERUP) droppedFingers_.erase(finger.fingerId);
        return;
    }
    PointerEvent e;
    e.fingerId = FingerId(finger.fingerId);
    e.position = p;
    e.kind = type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
             : type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                    : PointerEvent::Kind::Move;
    // The event already carries its id, so the id can be freed here for the next finger.
    if (type == SDL_FINGERUP) fingers_.erase(finger.fingerId);
    queued_.push_back(e);
}

void SdlInputSource::Push(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            PushMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION: PushMouseMotion(event.motion); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: PushFinger(event.tfinger, event.type); break;
        case SDL_WINDOWEVENT:
            // Losing focus while pressed must not leave a finger stuck down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                mouseDown_ = false;
                queued_.push_back({PointerEvent::Kind::Cancel, 0, glm::vec2(0.0f), true});
            }
            // While the button is held the drag goes on outside the window, so no Leave is sent.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !mouseDown_) {
                queued_.push_back({PointerEvent::Kind::Leave, 0, glm::vec2(0.0f), true});
                mouseHovering_ = false;
            }
            break;
        default: break;
    }
}

std::vector<PointerEvent> SdlInputSource::Collect(std::uint64_t /*frame*/) {
    std::vector<PointerEvent> out;
    out.swap(queued_);
    return out;
}

}  // namespace engine
