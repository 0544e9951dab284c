/*
 * Throws a burst of coin pictures out from a point and flies them to a destination with tweens.
 * SpawnCoins has to come first, since it fills the coin list that the moving and freeing methods
 * walk. MakeFree empties that list into a queue shared by all bursts, from which a later
 * SpawnCoins draws before it copies the prefab. EezySpawnCoins runs the whole sequence on
 * real-time timers.
 */
#include "game/rewards/CoinsSpawner.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/ui/Canvas.h"
#include "game/framework/EventManager.h"

namespace Velkor {

namespace {

engine::Transform* CanvasAbove(engine::Transform* from) {
    for (engine::Transform* t = from; t; t = t->Parent())
        if (t->gameObject()->GetComponent<engine::ui::Canvas>()) return t;
    return nullptr;
}

}  // namespace

// The clamps keep later arithmetic in range: a speed deviation above 1 could give a negative
// duration, a scale deviation above 1 a negative scale.
CoinsSpawner::CoinsSpawner(engine::GameObject* coinPrefab, engine::Transform* parent,
                           float delayDeviation, float scaleDeviation, float speedDeviation)
    : _coinPrefab(coinPrefab),
      staticParent(parent),
      _delayDeviation(std::clamp(delayDeviation, 0.0f, 1.0f)),
      _scaleDeviation(std::clamp(scaleDeviation, 0.0f, 1.0f)),
      _speedDeviation(std::clamp(speedDeviation, 0.0f, 1.0f)) {}

// A deviation of 0.4 gives a factor between 0.6 and 1, so a move can get shorter than asked but
// not longer.
float CoinsSpawner::randDurationMult() const {
    return 1.0f - engine::Random::Range(0.0f, _speedDeviation);
}

float CoinsSpawner::randDelayMult() const { return engine::Random::Range(0.0f, _delayDeviation); }

void CoinsSpawner::SpawnCoins(int ammount, glm::vec3 posW) {
    dynamicParent = &engine::GameObject::Create("DynamicParent", staticParent.get())->transform();
    if (engine::Transform* canvas = CanvasAbove(staticParent.get())) {
        // Straight under the canvas and last, so the coins are drawn over everything.
        dynamicParent->SetParent(canvas);
        dynamicParent->SetAsLastSibling();
    } else {
        engine::Log::Info("couldnt find canvas in parents, probably you are doing something wrong");
    }
    dynamicParent->SetPosition(posW);
    coinsTransforms.clear();
    // A negative amount would turn into a huge size_t, so it is raised to 0 first.
    coinsTransforms.reserve(static_cast<size_t>(std::max(ammount, 0)));
    for (int i = 0; i < ammount; ++i) {
        engine::Transform* coin = nullptr;
        while (!coin && !freeCoins.empty()) {
            coin = freeCoins.front().get();  // null when its scene is gone
            freeCoins.pop_front();
        }
        if (coin) {
            coin->SetParent(dynamicParent.get(), false);
            coin->gameObject()->SetActive(true);
        } else if (_coinPrefab) {
            engine::GameObject* copy = engine::Instantiate(*_coinPrefab, dynamicParent.get());
            copy->SetActive(true);
            coin = &copy->transform();
        } else {
            return;
        }
        // Set for new and reused coins alike, so no scale from an earlier flight survives. A
        // deviation of 0.6 gives scale 0.4.
        coin->SetLocalScale(glm::vec3(1.0f - _scaleDeviation));
        coinsTransforms.emplace_back(coin);
        coin->SetLocalPosition(glm::vec3(0.0f));
    }
}

void CoinsSpawner::Expand(float duration, float maxRad, float minRad) {
    for (const auto& coin : coinsTransforms) {
        if (!coin) continue;
        const glm::vec2 p = engine::Random::InsideUnitCircle();
        // p lies inside the unit circle, so r is the farthest the coin can go, not its distance: r
        // = 200 with p of length 0.5 gives 100.
        const float r = engine::Random::Range(minRad, maxRad);
        const float f = randDurationMult();
        const float d = randDelayMult();
        engine::Tween::LocalPosition(*coin, glm::vec3(p * r, 0.0f), f * duration)
            .SetEase(engine::Ease::Linear)
            .SetDelay(d);
    }
}

void CoinsSpawner::MoveCoinsToPos(float duration, glm::vec3 posW) {
    bool first = true;
    for (const auto& coin : coinsTransforms) {
        if (!coin) continue;
        engine::Tween move = engine::Tween::Position(*coin, posW, randDurationMult() * duration)
                                 .SetEase(engine::Ease::OutBounce)
                                 .SetDelay(randDelayMult());
        // The burst rings once, when its first coin lands.
        if (first) {
            move.OnComplete([] {
                if (EventManager* hub = EventManager::Instance()) hub->CoinsArrived();
            });
        }
        // Reached only for a living coin, so a dead one at the front of the list passes the
        // callback on to the next.
        first = false;
    }
}

void CoinsSpawner::Shrink(float duration) {
    for (const auto& coin : coinsTransforms) {
        if (!coin) continue;
        engine::Tween::LocalPosition(*coin, glm::vec3(0.0f), randDurationMult() * duration)
            .SetEase(engine::Ease::OutBounce)
            .SetDelay(randDelayMult());
    }
}

void CoinsSpawner::ParentShrink(float duration) {
    if (dynamicParent) engine::Tween::Scale(*dynamicParent, glm::vec3(0.0f), duration);
}

// The coins stay children of this burst's parent until SpawnCoins moves them. Clearing the list
// means a second call queues nothing twice.
void CoinsSpawner::MakeFree() {
    for (const auto& coin : coinsTransforms) {
        if (!coin) continue;
        coin->gameObject()->SetActive(false);
        freeCoins.push_back(coin);
    }
    coinsTransforms.clear();
}

void CoinsSpawner::ClearQueue() { freeCoins.clear(); }

void CoinsSpawner::EezySpawnCoins(engine::GameObject* coinPrefab, engine::Transform* parent,
                                  glm::vec3 destW) {
    if (!coinPrefab || !parent) return;
    auto burst = std::make_shared<CoinsSpawner>(coinPrefab, parent, 0.3f, 0.6f, 0.4f);
    burst->SpawnCoins(20, parent->Position());
    burst->Expand(1.0f, 250.0f, 100.0f);
    // Both timers hold the shared pointer, which keeps the burst alive until the last one has run.
    engine::Tween::Timer(1.0f, [burst, destW] {
        burst->ParentShrink(1.5f);
        burst->MoveCoinsToPos(1.0f, destW);
    }).SetRealTime();
    // At normal time scale the flights end by 2.3 s (start at 1 s, delay up to 0.3 s, flight up to
    // 1 s) and the parent's shrink by 2.5 s, before the coins are queued.
    engine::Tween::Timer(3.0f, [burst] { burst->MakeFree(); }).SetRealTime();
}

}  // namespace Velkor
