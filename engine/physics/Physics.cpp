/*
 * Looks up the current engine's physics world afresh on each call and passes the request on, so no
 * state is held here.
 */
#include "engine/physics/Physics.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int mask) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, mask);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, int mask) {
    // The world normalizes the direction, so (0, 0, 5) with a maxDistance of 10 reaches 10 units,
    // not 50.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, mask);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int mask) {
    return PhysicsWorld::Current().OverlapSphere(center, radius, mask);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, int mask) {
    return PhysicsWorld::Current().OverlapBox(center, halfExtents, rotation, mask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b);
}

glm::vec3 Physics::Gravity() { return PhysicsWorld::Current().Settings().gravity; }

void Physics::SetGravity(const glm::vec3& g) {
    // SetSettings replaces the whole struct, so the current one is copied first; a fresh one would
    // reset the sub-steps and iteration counts to their defaults.
    PhysicsSettings s = PhysicsWorld::Current().Settings();
    s.gravity = g;
    PhysicsWorld::Current().SetSettings(s);
}

}  // namespace engine
