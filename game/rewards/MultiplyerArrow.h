#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace Velkor {

/// The arrow of the reward multiplier: it swings like a pendulum over a fan of zones, each zone
/// labelled with its multiplier, the same on both sides of the rest direction.
class MultiplyerArrow : public engine::Component {
public:
    /// Makes the zone labels and puts the arrow at the end of its swing.
    void Awake() override;
    /// Starts (or restarts) the swing from the end of the side the arrow is on; the result text
    /// hides until the arrow stops and shows it again.
    void Launch();
    /// Stops the swing where it is.
    void StopMoving();
    /// The multiplier of the zone the arrow is in; an angle on a bound belongs to the inner zone.
    float GetCurMult() const;
    /// Shows the result text at the arrow's tip, growing to `punchScale` and back.
    void ShowMult(float punchScale, float timeToPunch, float timeToNormal);

    // Set in the scene.
    std::vector<float> angles;        // upper bounds of the zones, degrees, ascending
    std::vector<float> multiplyeers;  // one per zone
    engine::Ref<engine::Transform> arrowTransformForRot;
    engine::Ref<engine::Transform> arrowIndexer;
    engine::Ref<engine::Transform> multDispTextsParent;
    engine::Ref<engine::GameObject> multDispPrefab;
    engine::Ref<engine::GameObject> textOfMultGO;
    engine::Ref<engine::ui::Text> textOfMult;
    float easingPowerToCenter = 2.0f;
    float arrowPeriod = 2.0f;

    bool Moving() const { return moving_; }

private:
    void SpawnLabel(float angle, float multiplier);
    void HideMult();
    void SetAngle(float degrees);
    engine::Routine Swing(bool fromNegative);

    std::vector<engine::Ref<engine::GameObject>> spawnedTexts;
    float maxAngleAbs = 0.0f;
    bool moving_ = false;
};

/// "x2", "x1.5": up to seven significant digits, no trailing zeros.
std::string MultiplierText(float multiplier);

}  // namespace Velkor
