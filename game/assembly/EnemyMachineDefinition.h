#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Velkor {

/// An enemy machine as designers draw it (assets/enemies/*.json): its balls, its pilot, its
/// propellers and the points its guns and chainsaws are fixed to, all in ball sizes from its
/// root; `position` (world units) is where it stands when nothing else places it.
struct EnemyMachineDefinition {
    std::string name;
    glm::vec2 position{0.0f};
    std::vector<glm::vec2> balls;
    std::optional<glm::vec2> pilot;  // every machine file has one; built ones may not
    std::vector<glm::vec2> topPropellers;
    std::vector<glm::vec2> backPropellers;
    std::vector<glm::vec2> gunPoints;
    std::vector<glm::vec2> chainsawPoints;
};

}  // namespace Velkor
