#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace Velkor {

class PlaneComponent;

/// The box in world space that a machine's drawn parts fill: its balls, with what is fixed to
/// them, its pilot and the scene objects joined to it (feet, propellers). Both the fight's framing
/// and its measure read it.
class MachineBounds {
public:
    struct Box {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};

        glm::vec3 Centre() const { return 0.5f * (min + max); }
        glm::vec3 Size() const { return max - min; }
        /// The smallest box holding both.
        Box Union(const Box& other) const {
            return {glm::min(min, other.min), glm::max(max, other.max)};
        }
    };

    /// Empty when nothing of the machine is drawn (no active ball, no pilot).
    static std::optional<Box> Of(const PlaneComponent& plane);
    /// The offset from `from` of a camera looking along +z, of vertical field of view
    /// `fieldOfView` degrees and width / height `aspect`, that shows `box` whole with `margin`
    /// world units around it: centred on it, and as near as that allows but never nearer to its
    /// middle than `closest`.
    static glm::vec3 FrameOffset(const Box& box, glm::vec3 from, float fieldOfView, float aspect,
                                 float margin, float closest);
};

}  // namespace Velkor
