#pragma once

#include <array>
#include <cstddef>
#include <span>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// One point where two colliders touch.
struct ContactPoint {
    glm::vec3 point{0.0f};    // world position, z = 0
    glm::vec3 normal{0.0f};   // unit, pointing from the other collider towards this one
    float separation = 0.0f;  // negative while the two overlap
};

/// A solid contact as seen from one of its two colliders; passed to OnCollisionEnter/Stay/Exit and
/// valid only during that call.
class Collision {
public:
    static constexpr std::size_t kMaxContacts = 8;

    /// The other collider, its object and its rigid body (null when it has none).
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    /// This side's own collider.
    Collider* thisCollider = nullptr;
    /// Velocity of the other body relative to this one; for an enter, the value just before impact.
    glm::vec3 relativeVelocity{0.0f};

    /// The contact points; empty for an exit.
    std::span<const ContactPoint> Contacts() const { return {contacts_.data(), count_}; }
    std::size_t ContactCount() const { return count_; }
    const ContactPoint& GetContact(std::size_t i) const { return contacts_.at(i); }
    /// Adds a point (ignored beyond kMaxContacts).
    void AddContact(const ContactPoint& p) {
        if (count_ < kMaxContacts) contacts_[count_++] = p;
    }

private:
    std::array<ContactPoint, kMaxContacts> contacts_{};
    std::size_t count_ = 0;
};

}  // namespace engine
