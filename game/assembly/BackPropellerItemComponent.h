#pragma once

#include "game/assembly/AddingMenuItemComponent.h"

namespace Velkor {

/// A back propeller: pushes the part of the hull it holds sideways. Its blades spin with the
/// strength of its machine's horizontal steering, up to a cap.
class BackPropellerItemComponent : public AddingMenuItemComponent {
public:
    static constexpr std::string_view kKind = "backPropeller";
    std::string_view Kind() const override { return kKind; }
    EDetailRole Role() const override { return EDetailRole::Propeller; }
    void SetPlaneIndex(int index) override { planeNum = index; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    /// The last horizontal flight command for machine `planeNum`.
    void SetFlight(int planeNum, bool left, bool increasing);

    engine::Ref<engine::Transform> rotatingPart;  // the blades, turned about their own x axis
    float increasingSpeedSpeed = 1.0f;
    float normalSpeed = 0.0f;
    int planeNum = 0;
    bool isActive = true;
    bool isLeft = false;
    bool isIncreasing = false;

    static constexpr float kSteeringCap = 0.2f;            // steering beyond this spins no faster
    static constexpr float kDegreesPerSteering = 6000.0f;  // 1200 degrees per second at the cap

protected:
    void Register(engine::GameObject& hitObject) override;
};

}  // namespace Velkor
