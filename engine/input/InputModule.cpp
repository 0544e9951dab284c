#include "engine/input/InputModule.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Touch* InputModule::FindTouch(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended &&
            t.phase != TouchPhase::Canceled) {
            return &t;
        }
    }
    return nullptr;
}

void InputModule::BeginFrame() {
    std::vector<PointerEvent> events;
    if (source_)
        events = source_->Collect(Engine::Current().GetClock().FrameCount());
    Apply(events);
}

void InputModule::Apply(const std::vector<PointerEvent>& events) {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    pointer_.pressedThisFrame = false;
    pointer_.releasedThisFrame = false;

    for (PointerEvent e : events) {
        Touch* touch = FindTouch(e.fingerId);
        // A cancel carries no position of its own.
        if (e.kind == PointerEvent::Kind::Cancel) {
            e.position = touch ? touch->position : pointer_.position;
        }
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                if (!touch) {
                    touches_.push_back(
                        {e.fingerId, e.position, glm::vec2(0.0f), TouchPhase::Began});
                    if (primaryFinger_ < 0) {
                        primaryFinger_ = e.fingerId;
                        pointer_.pressedThisFrame = true;
                    }
                    break;
                }
                [[fallthrough]];  // a repeated down is a move
            case PointerEvent::Kind::Move:
                if (touch) {
                    touch->deltaPosition += e.position - touch->position;
                    touch->position = e.position;
                    if (touch->phase != TouchPhase::Began)
                        touch->phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel:
                if (touch) {
                    touch->deltaPosition += e.position - touch->position;
                    touch->position = e.position;
                    touch->phase =
                        e.kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                if (e.fingerId == primaryFinger_) {
                    primaryFinger_ = -1;
                    pointer_.releasedThisFrame = true;
                    pointer_.position = e.position;
                }
                break;
        }
        if (e.fingerId == primaryFinger_)
            pointer_.position = e.position;
    }
    pointer_.held = primaryFinger_ >= 0;
}

}  // namespace engine
