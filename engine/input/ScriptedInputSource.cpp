/*
 * Keeps scripted events in a multimap by frame, filled through Add by every gesture method, and
 * removes them as Collect delivers them.
 */
#include "engine/input/ScriptedInputSource.h"

namespace engine {

ScriptedInputSource& ScriptedInputSource::Add(std::uint64_t frame, PointerEvent event) {
    // A multimap puts equal keys in insertion order, which keeps one frame's events as added.
    pending_.emplace(frame, event);
    return *this;
}

ScriptedInputSource& ScriptedInputSource::Press(std::uint64_t frame, glm::vec2 position,
                                                int finger) {
    return Add(frame, {PointerEvent::Kind::Down, finger, position});
}

ScriptedInputSource& ScriptedInputSource::Move(std::uint64_t frame, glm::vec2 position,
                                               int finger) {
    return Add(frame, {PointerEvent::Kind::Move, finger, position});
}

ScriptedInputSource& ScriptedInputSource::Release(std::uint64_t frame, glm::vec2 position,
                                                  int finger) {
    return Add(frame, {PointerEvent::Kind::Up, finger, position});
}

ScriptedInputSource& ScriptedInputSource::Drag(std::uint64_t first, glm::vec2 from, glm::vec2 to,
                                               int frames, int finger) {
    Press(first, from, finger);
    // With first = 10 and frames = 4, moves fall on 11, 12 and 13 at 25, 50 and 75 percent of the
    // way, and the release on 14.
    for (int i = 1; i < frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Move(first + static_cast<std::uint64_t>(i), from + (to - from) * t, finger);
    }
    // A count below 1 still releases one frame after the press.
    return Release(first + static_cast<std::uint64_t>(frames < 1 ? 1 : frames), to, finger);
}

std::vector<PointerEvent> ScriptedInputSource::Collect(std::uint64_t frame) {
    std::vector<PointerEvent> out;
    // Events of skipped frames are at or below this bound too, so they arrive late rather than
    // never.
    auto end = pending_.upper_bound(frame);
    for (auto it = pending_.begin(); it != end; ++it) out.push_back(it->second);
    pending_.erase(pending_.begin(), end);
    return out;
}

}  // namespace engine
