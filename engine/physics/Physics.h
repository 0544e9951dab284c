/*
 * Lets callers cast rays, find overlapping colliders and change gravity or layer filtering without
 * holding a PhysicsWorld.
 */
#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace engine {

/// Shortcuts to the current engine's physics world, as game code calls them.
class Physics {
public:
    /// See PhysicsWorld::Raycast.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             int mask = kDefaultRaycastLayers);
    // The direction may have any length but zero; a zero direction or a maxDistance that is not
    // positive finds nothing.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, int mask = kDefaultRaycastLayers);
    /// See PhysicsWorld::OverlapSphere.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                int mask = kAllLayers);
    /// See PhysicsWorld::OverlapBox.
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                             int mask = kAllLayers);
    // Symmetric in a and b, which must lie in 0 to 31; colliders already on either layer are
    // refiltered at once.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    // False for a layer outside 0 to 31.
    static bool GetIgnoreLayerCollision(int a, int b);
    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& g);
};

}  // namespace engine
