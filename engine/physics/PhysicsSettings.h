#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Tuning of the physics world. The defaults hold a welded hull of 60 balls in shape through a
/// hard landing (see bench/physics_bench.cpp).
struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int subSteps = 2;  // Box2D steps per physics step
    int velocityIterations = 8;
    int positionIterations = 3;
    bool rigidWelds = true;  // hold welded groups to their welded shape after each sub-step
};

}  // namespace engine
