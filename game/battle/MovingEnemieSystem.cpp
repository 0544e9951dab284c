/*
 * Steers the enemy machines by writing a vertical and a horizontal command for each into the hub's
 * channels, then reading those channels back to move them. The timer runs first, since slot 0's
 * command depends on the mode; the other slots follow their curves in both modes. Gravity is
 * settled between steering and movement, from the vertical command just written.
 */
#include "game/battle/MovingEnemieSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/PlaneFlight.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

// The dead band around the distance the chasing enemy keeps.
constexpr float kKeptDistanceBand = 0.5f;
// A vertical command at or below this is no climb: the enemy's gravity comes back on.
constexpr float kFlyingChannel = 0.1f;
// Seconds waited after each ball in the start-up routine: 20 balls take at least 0.1 s.
constexpr float kBallGravityInterval = 0.005f;

// Zero counts as positive, so an enemy exactly at the player's x is still sent to one side.
float Sign(float x) { return x < 0.0f ? -1.0f : 1.0f; }

bool HasPilot(const PlaneComponent* plane) { return plane && plane->characterComponent; }

// Where the pilot will be once the moves asked of its machine this frame are made.
glm::vec3 PilotPosition(const PlaneComponent* plane) {
    return HasPilot(plane) ? PlaneFlight::PilotPosition(*plane) : glm::vec3(0.0f);
}

}  // namespace

void MovingEnemieSystem::OnInit() {
    if (game && game->levelPlan) TakeFlight(game->levelPlan->enemyFlight);
    for (int p = 1; p <= EnemieCount(); ++p) SwitchOnGravity(p);
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnStartVerticalFly.Add([this](int p) { SwitchOffGravity(p); }, this);
        hub->OnEndVerticalFly.Add([this](int p) { SwitchOnGravity(p); }, this);
        hub->OnPreparingToResult.Add(
            [this] {
                // Counted when the event comes, not at init, so the list as it then stands is
                // covered.
                for (int p = 1; p <= EnemieCount(); ++p) SwitchOnGravity(p);
            },
            this);
    }
    StartCoroutine(SwitchOffKinematicOnEnemies());
}

// The handlers capture this system, so they must be gone before it is.
void MovingEnemieSystem::OnDispose() {
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    hub->OnStartVerticalFly.RemoveOwner(this);
    hub->OnEndVerticalFly.RemoveOwner(this);
    hub->OnPreparingToResult.RemoveOwner(this);
}

void MovingEnemieSystem::TakeFlight(const LevelPlan::EnemyFlight& flight) {
    maxSpeed = flight.maxSpeed;
    // An empty list keeps the scene's curves; the other values are taken as they are, zeros
    // included.
    if (!flight.enemieChangeSpeedCurve.empty())
        enemieChangeSpeedCurve = flight.enemieChangeSpeedCurve;
    timeOnCurve = flight.timeOnCurve;
    timeForAI = flight.timeForAI;
    closeHorisontalDisntace = flight.closeHorisontalDisntace;
    closeVerticalDisntace = flight.closeVerticalDisntace;
    climbSpeed = flight.climbSpeed;
    diveSpeed = flight.diveSpeed;
    chaseSpeed = flight.chaseSpeed;
    chaseHeight = flight.chaseHeight;
}

void MovingEnemieSystem::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    CountTime(dt);
    SetInputEnemie();
    ChangePosition(dt);
}

void MovingEnemieSystem::CountTime(float dt) {
    const float length = isAI ? timeForAI : timeOnCurve;
    // The frame that finds the time used up drops the overshoot, so the next mode starts at
    // exactly 0. A mode of length 0 lasts one frame.
    if (currentTime < length) {
        currentTime += dt;
        return;
    }
    isAI = !isAI;
    currentTime = 0.0f;
}

void MovingEnemieSystem::SetInputEnemie() {
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    const int count = EnemieCount();
    for (int e = 0; e < count; ++e) {
        PlaneFlight::SetChannel(hub->normalVerticalSpeed, e + 1, VerticalChannel(e));
        SwitchGravity(e);
    }
    for (int e = 0; e < count; ++e)
        PlaneFlight::SetChannel(hub->normalHorisontalSpeed, e + 1, HorizontalChannel(e));
}

float MovingEnemieSystem::VerticalChannel(int enemieIndex) const {
    if (enemieIndex != 0 || !isAI) {
        if (enemieChangeSpeedCurve.empty()) return 0.0f;
        const size_t curve = static_cast<size_t>(enemieIndex) % enemieChangeSpeedCurve.size();
        // During the chase the small enemies' phase can pass 1: 10 s of chase over a time scale of
        // 5 s takes it to 2.
        const float phase = timeOnCurve > 0.0f ? currentTime / timeOnCurve : 0.0f;
        return enemieChangeSpeedCurve[curve].Evaluate(phase);
    }
    // Without both pilots there is nobody to chase. Unless its flight gives it a dive, the
    // chasing enemy never commands one: gravity brings it down.
    if (!HasPilots()) return 0.0f;
    // The chase keeps `chaseHeight` above the player's pilot.
    const float dy = GetVerticalDistaceBetweenPlayerAndEnemie(0) + chaseHeight;
    // With a band of 2 and no chase height, a player 3 higher gives climbSpeed, one 1.5 higher
    // gives 0 and one 3 lower gives -diveSpeed.
    if (std::fabs(dy) <= closeVerticalDisntace) return 0.0f;
    return dy > 0.0f ? climbSpeed : -diveSpeed;
}

float MovingEnemieSystem::HorizontalChannel(int enemieIndex) const {
    if (enemieIndex != 0 || !isAI || !HasPilots()) return 0.0f;
    const float dx = GetHorizontalDistacneBetweenEnemieAndPlayer(0);
    // For a kept distance of 6 the enemy holds still from 5.5 to 6.5. On the player's right, dx =
    // 3 gives +chaseSpeed (away) and dx = 8 gives -chaseSpeed (closer); on the left the signs
    // mirror.
    if (std::fabs(dx) < closeHorisontalDisntace - kKeptDistanceBand) return Sign(dx) * chaseSpeed;
    if (std::fabs(dx) > closeHorisontalDisntace + kKeptDistanceBand) return -Sign(dx) * chaseSpeed;
    return 0.0f;
}

void MovingEnemieSystem::SwitchGravity(int enemieIndex) {
    EventManager* hub = EventManager::Instance();
    const int p = enemieIndex + 1;
    // A dive is negative and so falls below the threshold too: gravity stays on while sinking.
    if (PlaneFlight::Channel(hub->normalVerticalSpeed, p) > kFlyingChannel) {
        hub->StartVerticalFly(p);
    } else {
        hub->EndVerticalFly(p);
    }
}

void MovingEnemieSystem::ChangePosition(float dt) {
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    for (int e = 0; e < EnemieCount(); ++e) {
        PlaneComponent* plane = Enemie(e);
        if (!plane) continue;
        const int p = e + 1;
        PlaneFlight::Move(*plane, PlaneFlight::Channel(hub->normalVerticalSpeed, p) * maxSpeed * dt,
                          PlaneFlight::Channel(hub->normalHorisontalSpeed, p) * maxSpeed * dt);
    }
}

void MovingEnemieSystem::SwitchOnGravity(int planeIndex) {
    if (planeIndex == 0) return;
    if (PlaneComponent* plane = Enemie(planeIndex - 1)) PlaneFlight::SwitchOnGravity(*plane);
}

void MovingEnemieSystem::SwitchOffGravity(int planeIndex) {
    // Index 0 is the player's machine, which MovingPlayerSystem handles.
    if (planeIndex == 0) return;
    if (PlaneComponent* plane = Enemie(planeIndex - 1)) PlaneFlight::SwitchOffGravity(*plane);
}

float MovingEnemieSystem::GetVerticalDistaceBetweenPlayerAndEnemie(int enemieIndex) const {
    return PilotPosition(game->playerPlane.get()).y - PilotPosition(Enemie(enemieIndex)).y;
}

// Enemy minus player, the reverse of the vertical distance. Both need `game` set and both pilots
// present, which HasPilots checks for the callers.
float MovingEnemieSystem::GetHorizontalDistacneBetweenEnemieAndPlayer(int enemieIndex) const {
    return PilotPosition(Enemie(enemieIndex)).x - PilotPosition(game->playerPlane.get()).x;
}

bool MovingEnemieSystem::HasPilots() const {
    return HasPilot(game->playerPlane.get()) && HasPilot(Enemie(0));
}

PlaneComponent* MovingEnemieSystem::Enemie(int enemieIndex) const {
    if (!game || enemieIndex < 0 || enemieIndex >= EnemieCount()) return nullptr;
    return game->enemiesPlanes()[static_cast<size_t>(enemieIndex)].get();
}

int MovingEnemieSystem::EnemieCount() const {
    return game ? static_cast<int>(game->enemiesPlanes().size()) : 0;
}

engine::Routine MovingEnemieSystem::SwitchOffKinematicOnEnemies() {
    for (int e = 0; e < EnemieCount(); ++e) {
        PlaneComponent* plane = Enemie(e);
        if (!plane) continue;
        // By index: the list may change while the routine waits.
        for (size_t b = 0; b < plane->ballsComponents.size(); ++b) {
            if (BallComponent* ball = plane->ballsComponents[b].get()) {
                ball->SwitchOnGravity();
                co_await engine::WaitForSeconds(kBallGravityInterval);
            }
            // Looked up again after the wait, as the machine may have gone meanwhile; the routine
            // then goes on with the next slot.
            plane = Enemie(e);
            if (!plane) break;
        }
    }
}

}  // namespace Velkor
