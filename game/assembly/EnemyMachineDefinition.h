#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Velkor {

/// An enemy machine as designers draw it (assets/enemies/*.json): where it stands (world units),
/// its balls and the points its guns and chainsaws are fixed to (in ball sizes from its root).
struct EnemyMachineDefinition {
    std::string name;
    glm::vec2 position{0.0f};
    std::vector<glm::vec2> balls;
    std::vector<glm::vec2> gunPoints;
    std::vector<glm::vec2> chainsawPoints;
};

}  // namespace Velkor
