#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Velkor {

/// A detail that can be dragged from the menu onto a ball of the hull.
class IAddingMenuItem {
public:
    virtual ~IAddingMenuItem() = default;

    /// Label shown on the slot while the detail is dragged.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    /// The slot's picture.
    virtual const engine::ui::SpriteRef& Image() const = 0;
    virtual void SetImage(engine::ui::SpriteRef image) = 0;
    /// The point of the detail that is put onto the hull.
    virtual engine::Transform* Anchor() const = 0;
    virtual void SetAnchor(engine::Transform* anchor) = 0;

    /// The detail is in the menu: hidden from the scene.
    virtual void OnPickup() = 0;
    /// Attaches the detail to the hull under the dragging pointer.
    virtual void OnDrop() = 0;
    /// Shows the detail with its anchor on the world point `hitColliderPos`.
    virtual void ShowOnPos(glm::vec3 hitColliderPos) = 0;
    /// Hides the detail.
    virtual void SwitchOff() = 0;

    /// The detail's own object (its collider and rigid body live there).
    virtual engine::GameObject* ItemObject() const = 0;
};

}  // namespace Velkor
