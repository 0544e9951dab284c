#pragma once

#include "game/assembly/AddingMenuItemComponent.h"

namespace Velkor {

/// A top propeller: lifts the part of the hull it holds. Its blades spin up while its machine
/// climbs and spin down when the climb ends.
class TopPropellerItemComponent : public AddingMenuItemComponent {
public:
    static constexpr std::string_view kKind = "topPropeller";
    std::string_view Kind() const override { return kKind; }
    EDetailRole Role() const override { return EDetailRole::Propeller; }
    void SetPlaneIndex(int index) override { planeNum = index; }
    void Deactivate() override { isActive = false; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void StartFly(int planeNum);
    void EndFly(int planeNum);

    engine::Ref<engine::Transform> rotatingPart;  // the blades, turned about their own y axis
    float increasingSpeedSpeed = 1.0f;            // spin level gained or lost per second
    float normalSpeed = 0.0f;                     // spin level, 0 to 1
    bool isSpeedIncreasing = false;               // the machine is climbing
    int planeNum = 0;
    bool isActive = true;

    static constexpr float kFullSpinDegrees = 1200.0f;  // per second at full spin

protected:
    void Register(engine::GameObject& hitObject) override;
};

}  // namespace Velkor
