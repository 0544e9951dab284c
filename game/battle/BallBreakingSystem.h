#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// A destroyed ball bursts into fragments: sets of small bodies made once per scene load, one
/// ring per machine (the player's look first, then one per enemy), reused oldest first.
class BallBreakingSystem : public GameSystem, public IIniting {
public:
    /// Makes the rings and throws a set wherever a ball breaks from then on.
    void OnInit() override;
    void OnDestroy() override;

    /// Look of the player's fragment sets made after this call.
    void ChooseBallSkin(std::shared_ptr<engine::Material> material) {
        _playerMallMat = std::move(material);
    }
    /// Throws the next set of ring `queueIndex` (the machine whose ball broke) from `pos`.
    void SpawnBreak(int queueIndex, glm::vec3 pos);
    void SpawnBreak(bool isPlayerBall, glm::vec3 pos) { SpawnBreak(isPlayerBall ? 0 : 1, pos); }

    const std::vector<std::deque<engine::Ref<engine::GameObject>>>& BreakingBalls() const {
        return _breakingBalls;
    }

    // Scene-set.
    engine::Ref<engine::GameObject> _breakingBallPrefab;  // a root with fragment children
    /// The ring of fragment sets and their push, as "battle/weapons.json" tunes them.
    struct Tuning {
        int _count = 4;                   // sets per ring
        float _minExplosionValue = 2.0f;  // push on each fragment
        float _maxExplosionValue = 5.0f;
        engine::ForceMode _forceMode = engine::ForceMode::Impulse;
    };
    Tuning tuning;
    std::shared_ptr<engine::Material> _enemieBallMat;
    std::shared_ptr<engine::Material> _playerMallMat;

private:
    void PrepareStartProperties();
    std::deque<engine::Ref<engine::GameObject>> SpawnPool(
        const std::shared_ptr<engine::Material>& material) const;
    void RestartBall(engine::GameObject& set) const;
    void AddForceToPart(engine::GameObject& set) const;

    engine::Ref<engine::Transform> parent;
    std::vector<std::deque<engine::Ref<engine::GameObject>>> _breakingBalls;
    std::vector<glm::vec3> _startLocalPositions;
    std::vector<glm::vec3> _startLocalEulerAngles;
};

}  // namespace Velkor
