#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/PointerEvent.h"

namespace engine {

/// Where pointer events come from: the live window, or a script that plays a person's gestures.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Every event that happened since the previous call, in order, for engine frame `frame`
    /// (the frame about to run, counting from 1).
    virtual std::vector<PointerEvent> Collect(std::uint64_t frame) = 0;
};

}  // namespace engine
