#include "engine/input/SdlInputSource.h"

#include <SDL2/SDL_touch.h>

namespace engine {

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

void SdlInputSource::Push(const SDL_Event& event, int width, int height) {
    // SDL counts y from the top; the game counts from the bottom.
    auto mouseAt = [height](int x, int y) {
        return glm::vec2(static_cast<float>(x), static_cast<float>(height - y));
    };
    auto fingerAt = [width, height](float x, float y) {
        return glm::vec2(x * static_cast<float>(width), (1.0f - y) * static_cast<float>(height));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            queued_.push_back({mouseDown_ ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0,
                               mouseAt(event.button.x, event.button.y), true});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Without a button held the mouse only hovers (the UI highlights what it is over).
            queued_.push_back({mouseDown_ ? PointerEvent::Kind::Move : PointerEvent::Kind::Hover, 0,
                               mouseAt(event.motion.x, event.motion.y), true});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
                break;  // the mouse copied as a finger: it already came as the mouse
            PointerEvent e;
            e.fingerId = FingerId(event.tfinger.fingerId);
            e.position = fingerAt(event.tfinger.x, event.tfinger.y);
            e.kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                     : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                  : PointerEvent::Kind::Move;
            if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
            queued_.push_back(e);
            break;
        }
        case SDL_WINDOWEVENT:
            // Losing focus while pressed must not leave a finger stuck down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                mouseDown_ = false;
                queued_.push_back({PointerEvent::Kind::Cancel, 0, glm::vec2(0.0f), true});
            }
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !mouseDown_)
                queued_.push_back({PointerEvent::Kind::Leave, 0, glm::vec2(0.0f), true});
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
