/*
 * Ties game moments to effects. OnInit subscribes small handlers with this object as their owner,
 * each handler passes an ESound to the sound service, and OnDestroy removes them by that owner.
 */
#include "game/framework/SoundCuesSystem.h"

#include "engine/ui/Button.h"
#include "game/framework/EventManager.h"
#include "game/framework/SoundSystem.h"

namespace Velkor {

namespace {

// Looks the service up at each cue, so a cue without a live service is silent.
void Play(ESound sound) {
    if (SoundSystem* sounds = SoundSystem::Instance()) sounds->Play(sound);
}

}  // namespace

void SoundCuesSystem::OnInit() {
    // A second call would subscribe again and request each cue twice.
    if (subscribed_) return;
    subscribed_ = true;
    // Comes before the hub check, so taps still sound when there is no hub.
    engine::ui::Button::OnAnyClick().Add([](engine::ui::Button&) { Play(ESound::Tap); }, this);
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    std::shared_ptr<GameData> level = game;
    // Filling the ball pool raises the same event before any ball is drawn.
    hub->OnSpawnBall.Add(
        [level] {
            if (level && level->usedBallsCount > 0) Play(ESound::BallPlaced);
        },
        this);
    hub->OnItemAdded.Add([](IAddingMenuItem*) { Play(ESound::DetailAttached); }, this);
    hub->OnGunFired.Add([](int) { Play(ESound::Shot); }, this);
    hub->OnCheckBalls.Add([](int, glm::vec3) { Play(ESound::BallPop); }, this);
    hub->OnActivateCollisionWithCharacter.Add([](int) { Play(ESound::PilotHit); }, this);
    hub->OnCoinsArrived.Add([] { Play(ESound::CoinsArrive); }, this);
    // A missing level counts as a loss here.
    hub->OnPreparingToResult.Add(
        [level] { Play(level && level->win ? ESound::Win : ESound::Lose); }, this);
}

// The click event is static and outlives this object, so its handler has to be removed even
// without a hub.
void SoundCuesSystem::OnDestroy() {
    engine::ui::Button::OnAnyClick().RemoveOwner(this);
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnSpawnBall.RemoveOwner(this);
        hub->OnItemAdded.RemoveOwner(this);
        hub->OnGunFired.RemoveOwner(this);
        hub->OnCheckBalls.RemoveOwner(this);
        hub->OnActivateCollisionWithCharacter.RemoveOwner(this);
        hub->OnCoinsArrived.RemoveOwner(this);
        hub->OnPreparingToResult.RemoveOwner(this);
    }
}

}  // namespace Velkor
