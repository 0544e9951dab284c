#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Velkor {

/// One burst of flying coin pictures: made under a "DynamicParent" on the UI canvas, spread out,
/// then sent to a destination. Hidden coins wait in a queue shared by every later burst.
class CoinsSpawner {
public:
    /// The deviations are clamped to 0..1: the largest random start delay (seconds), the scale
    /// taken off every coin, and the largest random shortening of a move (a fraction).
    CoinsSpawner(engine::GameObject* coinPrefab, engine::Transform* parent, float delayDeviation,
                 float scaleDeviation, float speedDeviation);

    void SpawnCoins(int ammount, glm::vec3 posW);
    void Expand(float duration, float maxRad, float minRad);
    void Shrink(float duration);
    void ParentShrink(float duration);
    void MoveCoinsToPos(float duration, glm::vec3 posW);
    /// Hides the coins of this burst and queues them for reuse.
    void MakeFree();

    /// Forgets the queued coins; they die with the scene.
    static void ClearQueue();
    static size_t FreeCount() { return freeCoins.size(); }
    /// A burst of 20 coins from `parent`'s position to `destW`, spread out for a second, then
    /// flown in and freed two seconds later (real time). Fire and forget.
    static void EezySpawnCoins(engine::GameObject* coinPrefab, engine::Transform* parent,
                               glm::vec3 destW);

    const std::vector<engine::Ref<engine::Transform>>& Coins() const { return coinsTransforms; }
    engine::Transform* DynamicParent() const { return dynamicParent.get(); }

private:
    float randDurationMult() const;
    float randDelayMult() const;

    engine::Ref<engine::GameObject> _coinPrefab;
    engine::Ref<engine::Transform> staticParent;
    engine::Ref<engine::Transform> dynamicParent;
    std::vector<engine::Ref<engine::Transform>> coinsTransforms;
    float _delayDeviation;
    float _scaleDeviation;
    float _speedDeviation;

    static inline std::deque<engine::Ref<engine::Transform>> freeCoins;
};

}  // namespace Velkor
