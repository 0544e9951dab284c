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
};

}  // namespace Velkor
