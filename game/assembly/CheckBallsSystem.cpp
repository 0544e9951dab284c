/*
 * Finds which balls of a machine are still held by its propellers and lets the others go. An
 * OnCheckBalls event restarts a timer for one machine, and OnUpdate runs the check once when that
 * timer is full. The check clears the old marks, spreads new ones through welded neighbours from
 * the top and the back propeller, then acts on the balls and spawning objects left unmarked. The
 * marks are stored on the balls themselves, so this order must be kept. Both timer vectors use the
 * machine index, with the player at 0 and the enemies after it.
 */
#include "game/assembly/CheckBallsSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/FixedJoint.h"
#include "game/assembly/BackPropellerItemComponent.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/framework/EventManager.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"
#include "game/machine/StructureOfBall.h"

namespace Velkor {

namespace {

enum class Mark { Vertical, Horisontal };

bool& Flag(StructureOfBall& s, Mark mark) {
    return mark == Mark::Vertical ? s.wasCheckedVertical : s.wasCheckedHorisontal;
}

// Marks every ball that can be reached from the start, using its own stack so that a long chain of
// balls does not deepen the call stack. A ball may be pushed several times but is expanded once
// per mark, which also ends the walk in closed loops. Balls about to be removed are neither marked
// nor passed through: in a chain A-B-C walked from A, removing B leaves C unmarked.
void DFS(StructureOfBall* start, Mark mark) {
    std::vector<StructureOfBall*> pending{start};
    while (!pending.empty()) {
        StructureOfBall* s = pending.back();
        pending.pop_back();
        if (!s || Flag(*s, mark) || s->goingToRemove) continue;
        Flag(*s, mark) = true;
        for (const auto& neighbour : s->contactingBallsList) pending.push_back(neighbour.get());
    }
}

void WalkFrom(engine::GameObject* propeller, Mark mark) {
    if (!propeller) return;
    // A propeller dragged from the menu sits on a ball as its child rather than by a weld.
    if (engine::Transform* ball = propeller->transform().Parent())
        DFS(ball->gameObject()->GetComponent<StructureOfBall>(), mark);
    // Each weld starts a walk of its own; where an earlier walk has already set the mark, it ends
    // at once.
    for (engine::FixedJoint* joint : propeller->GetComponents<engine::FixedJoint>()) {
        if (engine::Rigidbody* body = joint->ConnectedBody()) {
            DFS(body->GetComponent<StructureOfBall>(), mark);
        }
    }
}

void CancleCheck(PlaneComponent& machine) {
    for (const auto& ball : machine.ballsComponents) {
        if (StructureOfBall* s = ball ? ball->structureOfBall() : nullptr) {
            s->wasCheckedVertical = s->wasCheckedHorisontal = false;
        }
    }
    for (const auto& object : machine.spawningObjectComponents) {
        if (object) object->wasCheckedVertical = object->wasCheckedHorisontal = false;
    }
}

// Copies support from the welded balls to the spawning objects, so it must run after both walks.
// One marked ball among the joints is enough. An object without the vertical mark gets gravity,
// but unlike a ball it is not taken out of the machine here.
void CheckSpawningObjects(PlaneComponent& machine) {
    for (const auto& ref : machine.spawningObjectComponents) {
        SpawningObjectComponent* object = ref.get();
        if (!object) continue;
        object->wasCheckedVertical = object->wasCheckedHorisontal = false;
        for (engine::FixedJoint* joint :
             object->gameObject()->GetComponents<engine::FixedJoint>()) {
            engine::Rigidbody* body = joint->ConnectedBody();
            auto* s = body ? body->GetComponent<StructureOfBall>() : nullptr;
            if (!s) continue;
            object->wasCheckedHorisontal = object->wasCheckedHorisontal || s->wasCheckedHorisontal;
            object->wasCheckedVertical = object->wasCheckedVertical || s->wasCheckedVertical;
        }
        if (!object->wasCheckedVertical) {
            object->canSwitchOffGravity = false;
            object->SwitchOnGravity();
        }
    }
}

}  // namespace

void CheckBallsSystem::OnInit() {
    EventManager::Instance()->OnCheckBalls.Add(
        [this](int planeIndex, glm::vec3 position) { UpdateWaiting(planeIndex, position); }, this);
    const size_t machines = 1 + game->enemiesPlanes().size();
    passedTime.assign(machines, 0.0f);
    waitingComplete.assign(machines, false);
    // These checks run at once, and the timers just set to zero bring another one for each machine
    // after the wait. With no enemies, Machine gives null for index 1 and the call does nothing.
    CheckBalls(0);
    CheckBalls(1);
}

void CheckBallsSystem::OnDispose() {
    if (EventManager* hub = EventManager::Instance()) hub->OnCheckBalls.RemoveOwner(this);
}

void CheckBallsSystem::OnDestroy() { OnDispose(); }

void CheckBallsSystem::UpdateWaiting(int planeIndex, glm::vec3 position) {
    (void)position;
    const auto i = static_cast<size_t>(planeIndex);
    if (planeIndex < 0 || i >= passedTime.size()) return;
    passedTime[i] = 0.0f;
    waitingComplete[i] = false;
}

void CheckBallsSystem::OnUpdate() {
    for (size_t i = 0; i < passedTime.size(); ++i) {
        // A frame either adds time or runs the check: with frames of 0.125 s the wait of 0.3 s is
        // passed after three, and the check comes on the fourth. Each event in between starts the
        // wait again, so a quick series of events ends in a single check, and waitingComplete
        // keeps it from repeating.
        if (passedTime[i] < timeForWaitOtherBall) {
            passedTime[i] += engine::Time::DeltaTime();
        } else if (!waitingComplete[i]) {
            waitingComplete[i] = true;
            CheckBalls(static_cast<int>(i));
        }
    }
}

PlaneComponent* CheckBallsSystem::Machine(int planeIndex) const {
    if (planeIndex == 0) return game->playerPlane.get();
    const auto& enemies = game->enemiesPlanes();
    const auto i = static_cast<size_t>(planeIndex - 1);
    return planeIndex > 0 && i < enemies.size() ? enemies[i].get() : nullptr;
}

void CheckBallsSystem::CheckBalls(int planeIndex) {
    PlaneComponent* machine = Machine(planeIndex);
    // Without a top propeller nothing holds the hull up: all of it falls, pilot and all, and
    // without a back propeller as well its balls leave the machine.
    if (!machine) return;
    CheckBalls(*machine, machine->FirstDetailObject<TopPropellerItemComponent>(),
               machine->FirstDetailObject<BackPropellerItemComponent>());
}

void CheckBallsSystem::CheckBalls(PlaneComponent& machine, engine::GameObject* topPropeller,
                                  engine::GameObject* backPropeller) {
    CancleCheck(machine);
    WalkFrom(topPropeller, Mark::Vertical);
    WalkFrom(backPropeller, Mark::Horisontal);
    // Walk a copy: leaving balls are taken out of the machine's list.
    const std::vector<engine::Ref<BallComponent>> balls = machine.ballsComponents;
    for (auto it = balls.rbegin(); it != balls.rend(); ++it) {
        BallComponent* ball = it->get();
        StructureOfBall* s = ball ? ball->structureOfBall() : nullptr;
        if (!s) continue;
        if (!s->wasCheckedVertical) {
            ball->canSwitchOffGravity = false;
            ball->SwitchOnGravity();
        }
        // A ball held by the back propeller alone has gravity switched on above but stays in the
        // machine; only one with neither mark leaves it.
        if (!s->wasCheckedVertical && !s->wasCheckedHorisontal && ball->Rb())
            machine.RemoveBall(ball);
    }
    CheckSpawningObjects(machine);
}

}  // namespace Velkor
