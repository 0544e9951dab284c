#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box; its outline in the plane is the box's shadow along z, so any rotation works.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size) : size_(size) {}
    BoxCollider(const BoxCollider&) = default;

    /// Full size along the object's local axes, before scaling.
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& s);
    /// Appends the shadow on the plane of a box (centre and half size in the space of `toWorld`).
    static void Shadow(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& half,
                       ShapeOutline& out);

protected:
    void BuildOutline(ShapeOutline& out) const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
