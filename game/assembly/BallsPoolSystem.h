#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

class PlaneComponent;

/// The balls a level may draw: a fixed pool of copies of the ball template, handed out one by one
/// to the player's machine, and the welding of a machine's touching balls.
class BallsPoolSystem : public GameSystem, public IIniting {
public:
    /// Builds the pool of the level plan's ink (the scene's budget without a plan); needs the
    /// player's machine record.
    void OnInit() override;

    /// The next idle ball, switched on and given to the player's machine; null once all are used.
    engine::GameObject* GetBall();
    void SetBallIntoPlane(engine::GameObject* ball);
    /// Welds every pair of the machine's active balls that are within reach of each other.
    void SetBallsConections(PlaneComponent& machine);
    /// Hides the holder of the balls that were never drawn.
    void CloseBallParent();
    /// Puts `material` on every pooled ball.
    void ChooseBallSkin(std::shared_ptr<engine::Material> material);

    engine::GameObject* Prefab() const { return _prefab.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& BallsPoolList() const {
        return _ballsPoolList;
    }
    engine::Transform* BallParent() const { return _ballParentTransform.get(); }

    // Scene set-up.
    void SetPrefab(engine::GameObject* prefab) { _prefab = prefab; }
    void SetMaxNumOnScreen(int count) { _maxNumOnScreen = count; }
    void SetCheckCloseStep(float step) { _checkCloseStep = step; }
    void SetBallMaterial(std::shared_ptr<engine::Material> material) {
        _ballMaterial = std::move(material);
    }

private:
    engine::Ref<engine::GameObject> _prefab;
    int _maxNumOnScreen = 60;       // pool size and ball budget of a level
    float _checkCloseStep = 0.15f;  // extra weld reach, as a fraction of the ball size
    engine::Ref<engine::Transform> _ballParentTransform;
    std::deque<engine::Ref<engine::GameObject>> _ballsPool;
    std::vector<engine::Ref<engine::GameObject>> _ballsPoolList;
    std::shared_ptr<engine::Material> _ballMaterial;
};

}  // namespace Velkor
