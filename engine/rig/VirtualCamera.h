#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

/// Where a camera stands and which way it looks, in world space.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    /// Position blended linearly and rotation along the shortest arc; `t` is clamped to 0..1.
    static CameraPose Blend(const CameraPose& from, const CameraPose& to, float t);
};

/// A shot a real camera can take. With a follow target it stands at the target's position plus
/// `followOffset` (world axes); without one it stands where its own transform is. It looks the
/// way its transform looks. Each late step it moves its own transform to the shot, so that the
/// object shows where the shot stands.
class VirtualCamera : public Component {
public:
    Ref<Transform> follow;         // null: the shot stays where the object is
    glm::vec3 followOffset{0.0f};  // from the target, in world axes

    /// The shot as it stands now (valid whether or not a camera takes it).
    CameraPose Pose() const;

    void LateUpdate() override;
};

}  // namespace engine
