/*
 * Creates the balls of a level up front, hands them to the player's machine one at a time and
 * welds neighbouring balls of a machine. OnInit has to run first, since it fills the queue that
 * GetBall draws from and resets the ball counters in game. The queue sets the order of handing
 * out, while the separate list keeps every ball reachable, for instance for a change of skin,
 * after it has left the queue. Unused balls sit under the holder object, drawn ones under the
 * player's machine when there is one.
 */
#include "game/assembly/BallsPoolSystem.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/EventManager.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

void PutMaterial(engine::GameObject& ball, const std::shared_ptr<engine::Material>& material) {
    if (!material) return;
    if (auto* renderer = ball.GetComponent<engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(material);
    }
}

}  // namespace

void BallsPoolSystem::OnInit() {
    _ballParentTransform = &engine::GameObject::Create("Balls")->transform();
    PlaneComponent* plane = game->playerPlane.get();
    if (EventManager* hub = EventManager::Instance(); hub && plane) {
        hub->playerPlaneTransform = &plane->transform();
    }
    // SetBallIntoPlane fills this list again as balls are drawn, so entries left from before would
    // mix with the new pool.
    if (plane) plane->ballsComponents.clear();
    _ballsPool.clear();
    _ballsPoolList.clear();
    // A level's plan brings its own ink; the scene's budget stands for a level without one.
    if (game->levelPlan) _maxNumOnScreen = game->levelPlan->ink;
    for (int i = 0; _prefab && i < _maxNumOnScreen; ++i) {
        engine::GameObject* ball = engine::Instantiate(*_prefab);
        PutMaterial(*ball, _ballMaterial);
        _ballsPool.emplace_back(ball);
        _ballsPoolList.emplace_back(ball);
        ball->SetActive(false);
        ball->transform().SetParent(_ballParentTransform.get());
    }
    game->availableBallsCount = _maxNumOnScreen;
    game->usedBallsCount = 0;
    EventManager::Instance()->SpawnBall();
}

engine::GameObject* BallsPoolSystem::GetBall() {
    if (_ballsPool.empty()) return nullptr;
    engine::Ref<engine::GameObject> ball = _ballsPool.front();
    _ballsPool.pop_front();
    // Once every ball is in use the queue drains, so later requests find nothing.
    if (!ball || ball->ActiveSelf()) return nullptr;
    if (PlaneComponent* plane = game->playerPlane.get())
        ball->transform().SetParent(&plane->transform());
    // The drawn ball goes to the back of the queue. With three balls that stay active, three calls
    // hand them out in order; the fourth meets the first ball again, finds it active, drops it
    // from the queue and returns null.
    _ballsPool.push_back(ball);
    if (auto* component = ball->GetComponent<BallComponent>()) component->SwitchOffGravity();
    ball->SetActive(true);
    SetBallIntoPlane(ball.get());
    game->usedBallsCount = std::min(game->availableBallsCount, game->usedBallsCount + 1);
    EventManager::Instance()->SpawnBall();
    return ball.get();
}

void BallsPoolSystem::SetBallIntoPlane(engine::GameObject* ball) {
    PlaneComponent* plane = game->playerPlane.get();
    auto* component = ball ? ball->GetComponent<BallComponent>() : nullptr;
    if (plane && component) plane->ballsComponents.emplace_back(component);
}

void BallsPoolSystem::SetBallsConections(PlaneComponent& machine) {
    const auto& balls = machine.ballsComponents;
    for (size_t a = 0; a < balls.size(); ++a) {
        BallComponent* first = balls[a].get();
        if (!first || !first->gameObject()->ActiveSelf()) continue;
        // With the default step of 0.15, a ball of scale 1 reaches 1.15 units from centre to
        // centre. Only the x scale of the first ball counts, so the reach relies on balls of equal
        // size.
        const float limit = first->transform().LocalScale().x * (1.0f + _checkCloseStep);
        const glm::vec3 from = first->transform().Position();
        // Starting behind the first ball visits each pair once and does not pair a ball with
        // itself.
        for (size_t j = a + 1; j < balls.size(); ++j) {
            BallComponent* second = balls[j].get();
            if (!second || !second->gameObject()->ActiveSelf()) continue;
            if (glm::distance(from, second->transform().Position()) > limit) continue;
            // Two balls on the same rigid body already move as one and need no weld.
            if (first->Rb() == second->Rb()) continue;
            StructureOfBall* one = first->structureOfBall();
            StructureOfBall* other = second->structureOfBall();
            if (one && other) StructureOfBall::Weld(*one, *other);
        }
    }
    for (const auto& ball : balls) {
        if (ball && ball->gameObject()->ActiveSelf())
            ball->transform().SetParent(&machine.transform());
    }
}

void BallsPoolSystem::CloseBallParent() {
    if (_ballParentTransform) _ballParentTransform->gameObject()->SetActive(false);
}

void BallsPoolSystem::ChooseBallSkin(std::shared_ptr<engine::Material> material) {
    _ballMaterial = std::move(material);
    for (const auto& ball : _ballsPoolList) {
        if (ball) PutMaterial(*ball, _ballMaterial);
    }
}

}  // namespace Velkor
