#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Tuning of the physics world. A welded hull is one rigid body, so it keeps its shape whatever
/// these are; they set how well stacks and contacts settle.
struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int subSteps = 1;  // Box2D steps per physics step
    int velocityIterations = 8;
    int positionIterations = 3;
};

}  // namespace engine
