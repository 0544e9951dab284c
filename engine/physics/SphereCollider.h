#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball; a circle in the plane, its radius scaled by the object's largest scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius_(radius) {}
    SphereCollider(const SphereCollider&) = default;

    float Radius() const { return radius_; }
    void SetRadius(float r);

protected:
    void BuildOutline(ShapeOutline& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
