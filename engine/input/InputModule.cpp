/*
 * Turns a frame's pointer events into touches, one primary pointer and a separate mouse state.
 * BeginFrame collects the events and passes them to Apply, which first clears last frame's
 * transient state and then applies the events in order. ApplyMouse runs before each event's touch
 * handling, so mouseFinger_ is up to date when ReadPointers later merges the touches and a
 * hovering mouse into the UI's list.
 */
#include "engine/input/InputModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

// Passes over finished touches, so a finger id that goes up and down again within a frame gets a
// second entry instead of reviving the first.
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
    if (source_) events = source_->Collect(Engine::Current().GetClock().FrameCount());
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
    downThisFrame_.clear();

    for (PointerEvent e : events) {
        ApplyMouse(e);
        if (e.kind == PointerEvent::Kind::Hover || e.kind == PointerEvent::Kind::Leave)
            continue;  // no finger and no primary pointer: only the UI's mouse moves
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
                    downThisFrame_.push_back(e.fingerId);
                    // A finger becomes primary only when there is none. If fingers 1 and 2 are
                    // down and 1, the primary, lifts, 2 is not promoted; the next new finger is.
                    if (primaryFinger_ < 0) {
                        primaryFinger_ = e.fingerId;
                        pointer_.pressedThisFrame = true;
                    }
                    break;
                }
                [[fallthrough]];  // a repeated down is a move
            case PointerEvent::Kind::Move:
                if (touch) {
                    // Deltas add up over the frame: moves from 10 to 12 and then 15 give 5.
                    touch->deltaPosition += e.position - touch->position;
                    touch->position = e.position;
                    // Began is kept, so a finger that lands and moves in one frame still shows as
                    // new.
                    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Kind::Hover:
            case PointerEvent::Kind::Leave: break;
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
                    // Stored here because primaryFinger_ is already -1 and the check after the
                    // switch no longer matches this finger.
                    pointer_.position = e.position;
                }
                break;
        }
        if (e.fingerId == primaryFinger_) pointer_.position = e.position;
    }
    // Reflects the end of the frame: a press and release within it sets both flags but leaves held
    // false.
    pointer_.held = primaryFinger_ >= 0;
}

void InputModule::ApplyMouse(const PointerEvent& e) {
    if (!e.mouse) {
        if (e.kind == PointerEvent::Kind::Down && e.fingerId == mouseFinger_)
            mouseFinger_ = -1;  // that finger id now belongs to a real finger
        return;
    }
    switch (e.kind) {
        case PointerEvent::Kind::Down: mouseFinger_ = e.fingerId; [[fallthrough]];
        case PointerEvent::Kind::Move:
        case PointerEvent::Kind::Up:
        case PointerEvent::Kind::Hover:
            mouseOver_ = true;
            mousePosition_ = e.position;
            break;
        case PointerEvent::Kind::Cancel:
        case PointerEvent::Kind::Leave: mouseOver_ = false; break;
    }
}

void InputModule::FeedUi(ui::UiEventSystem& events) { events.SetSource(this); }

void InputModule::ReadPointers(std::vector<ui::UiPointer>& out) {
    out.clear();
    bool mouseListed = false;
    for (const Touch& t : touches_) {
        if (t.phase == TouchPhase::Canceled) continue;
        ui::UiPointer p;
        const bool mouse = t.fingerId == mouseFinger_;
        mouseListed = mouseListed || mouse;
        // The pressed mouse takes the same id, -1, as the hovering mouse below, so the UI sees one
        // pointer through press and release.
        p.id = mouse ? -1 : t.fingerId;
        p.touch = !mouse;
        p.position = t.position;
        p.held = t.phase != TouchPhase::Ended;
        p.released = t.phase == TouchPhase::Ended;
        p.pressed = std::find(downThisFrame_.begin(), downThisFrame_.end(), t.fingerId) !=
                    downThisFrame_.end();
        out.push_back(p);
    }
    // A mouse with no button held is still a pointer for the UI: it hovers.
    if (!mouseListed && mouseOver_) {
        ui::UiPointer p;
        p.id = -1;
        p.position = mousePosition_;
        out.push_back(p);
    }
}

}  // namespace engine
