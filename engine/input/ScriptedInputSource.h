#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

/// Plays pointer gestures at given engine frames, exactly as a person's finger would arrive:
///     script.Press(1, {100, 200}).Move(2, {120, 200}).Release(3, {120, 200});
/// Events of one frame are delivered in the order they were added.
class ScriptedInputSource : public InputSource {
public:
    /// Finger `finger` goes down at `position` at the start of frame `frame`.
    ScriptedInputSource& Press(std::uint64_t frame, glm::vec2 position, int finger = 0);
    ScriptedInputSource& Move(std::uint64_t frame, glm::vec2 position, int finger = 0);
    ScriptedInputSource& Release(std::uint64_t frame, glm::vec2 position, int finger = 0);
    /// A straight drag: pressed at `from` on frame `first`, moved evenly each frame, released at
    /// `to` on frame `first + frames`.
    ScriptedInputSource& Drag(std::uint64_t first, glm::vec2 from, glm::vec2 to, int frames,
                              int finger = 0);
    /// Any event; useful for cancels.
    ScriptedInputSource& Add(std::uint64_t frame, PointerEvent event);
    /// True once every scripted event has been delivered.
    bool Finished() const { return pending_.empty(); }

    std::vector<PointerEvent> Collect(std::uint64_t frame) override;

private:
    std::multimap<std::uint64_t, PointerEvent> pending_;
};

}  // namespace engine
