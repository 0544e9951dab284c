/*
 * Fills rings of inactive fragment sets at init and plays one set for each break that OnCheckBalls
 * reports. A set goes from the front of its ring to the back as it is used, so a break creates no
 * objects, and one more break than the ring has sets cuts the oldest burst short. Before each use
 * the fragments return to the pose recorded from the prefab, then they are pushed apart.
 */
#include "game/battle/BallBreakingSystem.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/Api.h"
#include "engine/core/RandomSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/EventManager.h"

namespace Velkor {

void BallBreakingSystem::OnInit() {
    parent = &engine::GameObject::Create("BreakingBalls")->transform();
    _breakingBalls.clear();
    if (_breakingBallPrefab) {
        PrepareStartProperties();
        // The order matters, since SpawnBreak uses the event's plane index as the ring index: 0 is
        // the player, and enemy i has ring i + 1.
        _breakingBalls.push_back(SpawnPool(_playerMallMat));
        for (size_t i = 0; i < game->enemiesPlanes().size(); ++i)
            _breakingBalls.push_back(SpawnPool(_enemieBallMat));
    }
    EventManager::Instance()->OnCheckBalls.Add(
        [this](int planeIndex, glm::vec3 pos) { SpawnBreak(planeIndex, pos); }, this);
}

void BallBreakingSystem::OnDestroy() {
    // The handler captures this, so it must leave the event before the system is gone.
    if (EventManager* hub = EventManager::Instance()) hub->OnCheckBalls.RemoveOwner(this);
}

void BallBreakingSystem::PrepareStartProperties() {
    _startLocalPositions.clear();
    _startLocalEulerAngles.clear();
    const engine::Transform& root = _breakingBallPrefab->transform();
    for (int i = 0; i < root.ChildCount(); ++i) {
        _startLocalPositions.push_back(root.GetChild(i)->LocalPosition());
        _startLocalEulerAngles.push_back(root.GetChild(i)->LocalEulerAngles());
    }
}

std::deque<engine::Ref<engine::GameObject>> BallBreakingSystem::SpawnPool(
    const std::shared_ptr<engine::Material>& material) const {
    std::deque<engine::Ref<engine::GameObject>> ring;
    for (int i = 0; i < tuning._count; ++i) {
        engine::GameObject* set = engine::Instantiate(*_breakingBallPrefab, parent.get());
        if (material) {
            for (auto* renderer : set->GetComponentsInChildren<engine::MeshRenderer>(true))
                renderer->SetSharedMaterial(material);
        }
        set->SetActive(false);
        ring.emplace_back(set);
    }
    return ring;
}

void BallBreakingSystem::SpawnBreak(int queueIndex, glm::vec3 pos) {
    // Without a prefab no rings are made, and every break ends here.
    if (queueIndex < 0 || static_cast<size_t>(queueIndex) >= _breakingBalls.size()) return;
    auto& ring = _breakingBalls[static_cast<size_t>(queueIndex)];
    if (ring.empty()) return;
    engine::Ref<engine::GameObject> set = ring.front();
    ring.pop_front();
    // Rotated before the null check, so a destroyed set only wastes its turn instead of blocking
    // the front of the ring.
    ring.push_back(set);
    if (!set) return;
    set->SetActive(false);
    RestartBall(*set);
    set->transform().SetPosition(pos);
    set->SetActive(true);
    // The battle is side-on: a set turns about the view axis only, so its fragments stay in the
    // plane of play.
    const float turn = engine::Random::Range(0.0f, 360.0f);
    set->transform().SetEulerAngles({0.0f, 0.0f, turn});
    AddForceToPart(*set);
}

void BallBreakingSystem::RestartBall(engine::GameObject& set) const {
    engine::Transform& root = set.transform();
    for (int i = 0; i < root.ChildCount(); ++i) {
        engine::Transform& part = *root.GetChild(i);
        auto* body = part.gameObject()->GetComponent<engine::Rigidbody>();
        // Kinematic while it is put back, so that physics does not move it meanwhile; released
        // below once its old speed is cleared.
        if (body) body->SetIsKinematic(true);
        const auto k = static_cast<size_t>(i);
        // Poses are matched by child index, so the order of the prefab's children must hold in its
        // copies.
        if (k < _startLocalPositions.size()) {
            part.SetLocalPosition(_startLocalPositions[k]);
            part.SetLocalEulerAngles(_startLocalEulerAngles[k]);
        }
        if (!body) continue;
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetIsKinematic(false);
    }
}

// Mostly up or down (a is drawn from the widest range), and each fragment spins about its own
// forward axis, up to half a turn a second.
void BallBreakingSystem::AddForceToPart(engine::GameObject& set) const {
    engine::Transform& root = set.transform();
    for (int i = 0; i < root.ChildCount(); ++i) {
        engine::Transform& part = *root.GetChild(i);
        const float a = engine::Random::Range(-2.0f, 2.0f);
        const float b = engine::Random::Range(-1.0f, 1.0f);
        const float c = engine::Random::Range(-1.0f, 1.0f);
        glm::vec3 direction =
            glm::vec3(1, 0, 0) * b + glm::vec3(0, 1, 0) * a + glm::vec3(0, 0, 1) * c;
        // Normalized so that m alone sets the strength; a zero vector has no direction and falls
        // back to straight up.
        direction = glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
        const float m = engine::Random::Range(tuning._minExplosionValue, tuning._maxExplosionValue);
        const float r = engine::Random::Range(0.0f, 180.0f);
        auto* body = part.gameObject()->GetComponent<engine::Rigidbody>();
        // Checked after the draws, so a fragment without a body uses up as many random numbers as
        // one with a body.
        if (!body) continue;
        body->AddForce(direction * m, tuning._forceMode);
        // The draw is in degrees: 90 adds about 1.57 radians a second.
        body->SetAngularVelocity(body->AngularVelocity() + part.Forward() * glm::radians(r));
    }
}

}  // namespace Velkor
