#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one local axis (0 = x, 1 = y, 2 = z); in the plane a stadium made of two
/// circles and a box, or a circle when it lies along z.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1)
        : radius_(radius), height_(height), direction_(direction) {}
    CapsuleCollider(const CapsuleCollider&) = default;

    float Radius() const { return radius_; }
    void SetRadius(float r);
    /// Full length including both caps.
    float Height() const { return height_; }
    void SetHeight(float h);
    int Direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    void BuildOutline(ShapeOutline& out) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
