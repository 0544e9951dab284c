#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Velkor {

/// What a machine's detail is for, as the machine's checks see it.
enum class EDetailRole { Weapon, Propeller };

/// A detail fixed to a machine's hull (a gun, a chainsaw, a propeller): all that the machine
/// record knows of any kind. Each kind's class names its kind in `kKind`, the name the detail
/// data gives it, and returns it from Kind().
class DetailComponent : public engine::Component {
public:
    /// The kind's name in the data ("gun"); the same for every detail of a class.
    virtual std::string_view Kind() const = 0;
    virtual EDetailRole Role() const = 0;
    /// The point of the detail that is put onto the hull (on a mounting point, a ball's centre).
    virtual engine::Transform* Anchor() const { return &transform(); }
    /// The index of the machine the detail serves: told when it joins one and when the battle
    /// numbers the machines.
    virtual void SetPlaneIndex(int planeIndex) { (void)planeIndex; }
    /// The machine let the detail go: it stops working (only some kinds do).
    virtual void Deactivate() {}
    /// Fixed to an enemy's mounting point, facing the player; a weapon reloads `reloadDelay`
    /// seconds slower there.
    virtual void MountOnEnemy(float reloadDelay) { (void)reloadDelay; }
};

}  // namespace Velkor
