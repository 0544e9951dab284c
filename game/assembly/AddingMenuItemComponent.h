#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/assembly/IAddingMenuItem.h"
#include "game/machine/DetailComponent.h"

namespace Velkor {

class PlaneComponent;

/// What every kind of detail shares: the menu label, picture and anchor, hiding while in the
/// menu, the preview on a ball and the drop onto the hull. Each kind says which machine it joins.
class AddingMenuItemComponent : public DetailComponent, public IAddingMenuItem {
public:
    const std::string& Name() const override { return _Name; }
    void SetName(std::string name) override { _Name = std::move(name); }
    const engine::ui::SpriteRef& Image() const override { return _Image; }
    void SetImage(engine::ui::SpriteRef image) override { _Image = std::move(image); }
    /// The anchor, or the detail's own transform when none was set.
    engine::Transform* Anchor() const override;
    void SetAnchor(engine::Transform* anchor) override { _Anchor = anchor; }

    void OnPickup() override;
    void OnDrop() override;
    void ShowOnPos(glm::vec3 hitColliderPos) override;
    void SwitchOff() override;
    engine::GameObject* ItemObject() const override { return gameObject(); }

    /// Layers the drop looks for under the pointer (the scene narrows it to the balls, so that a
    /// detail dropped over another detail still lands on the ball beneath).
    int dropMask = -1;  // every layer

protected:
    /// Registers the detail, now a child of `hitObject`, with the machine it belongs to.
    virtual void Register(engine::GameObject& hitObject) = 0;
    /// The machine record on the parent of `hitObject`, or null.
    static PlaneComponent* PlaneOfParent(const engine::GameObject& hitObject);

private:
    std::string _Name;
    engine::ui::SpriteRef _Image;
    engine::Ref<engine::Transform> _Anchor;
};

}  // namespace Velkor
