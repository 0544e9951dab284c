#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Velkor {

/// An enemy machine as designers draw it (assets/enemies/*.json): its balls, its pilot and its
/// details' places by kind (the propellers it stands on, the points its guns and chainsaws are
/// fixed to), all in ball sizes from its root; `position` (world units) is where it stands when
/// nothing else places it.
struct EnemyMachineDefinition {
    std::string name;
    glm::vec2 position{0.0f};
    std::vector<glm::vec2> balls;
    std::optional<glm::vec2> pilot;  // every machine file has one; built ones may not
    /// The places of one kind of detail.
    struct Places {
        std::string kind;
        std::vector<glm::vec2> points;
    };
    // In the order of the kinds: where copies of a kind's stand stand, and where the level's
    // details of a mounted kind are fixed (a kind without places is left out).
    std::vector<Places> stands;
    std::vector<Places> mountingPoints;

    /// The points of `kind` in `places`: empty when it has none.
    static const std::vector<glm::vec2>& PointsOf(const std::vector<Places>& places,
                                                  std::string_view kind);
};

}  // namespace Velkor
