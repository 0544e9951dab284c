#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/EVFXType.h"
#include "game/framework/Singleton.h"

namespace Velkor {

class IAddingMenuItem;
class ItemDragHandlerComponent;

/// The game-wide hub: systems that do not know one another announce and observe gameplay
/// moments here, and read or write the few values several of them share. One per scene load:
/// every load starts with no subscriptions and the default values below.
class EventManager : public Singleton<EventManager> {
public:
    // Subscribing: `EventManager::Instance()->OnDrawLine.Add(handler)`. Raising goes only through
    // the methods below, which call the handlers in subscription order when there are any.
    engine::Event<> OnPreparingToResult;
    engine::Event<> OnAllDetailsAdded;
    engine::Event<> OnSpawnBall;
    engine::Event<> OnSpawnInk;
    engine::Event<> OnDrawLine;
    engine::Event<> OnAllDetailsConnected;
    engine::Event<int> OnStartVerticalFly;
    engine::Event<int> OnEndVerticalFly;
    engine::Event<int> OnStartFlyRight;
    engine::Event<int> OnEndFlyRight;
    engine::Event<int> OnStartFlyLeft;
    engine::Event<int> OnEndFlyLeft;
    engine::Event<int, glm::vec3> OnCheckBalls;
    engine::Event<int> OnActivateCollisionWithCharacter;
    engine::Event<engine::Transform*, EVFXType, bool> OnSpawnVFX;
    engine::Event<IAddingMenuItem*> OnItemAdded;
    engine::Event<IAddingMenuItem*> OnItemRemoved;
    engine::Event<IAddingMenuItem*, glm::vec3> OnStopDraggingItemUI;
    engine::Event<IAddingMenuItem*, glm::vec3> OnDraggingItemUI;
    engine::Event<int> OnGunFired;   // a gun of machine `planeNum` fired a bullet
    engine::Event<> OnCoinsArrived;  // a burst of flying coins reached its counter

    void PreparingToResult() { Raise(OnPreparingToResult); }
    void AllDetailsAdded() { Raise(OnAllDetailsAdded); }
    void SpawnBall() { Raise(OnSpawnBall); }
    void SpawnInk() { Raise(OnSpawnInk); }
    void DrawLine() { Raise(OnDrawLine); }
    /// Raises OnAllDetailsConnected at most once per scene load.
    void AllDetailConnected();
    void StartVerticalFly(int planeNum) { Raise(OnStartVerticalFly, planeNum); }
    void EndVerticalFly(int planeNum) { Raise(OnEndVerticalFly, planeNum); }
    void StartFlyRight(int planeNum) { Raise(OnStartFlyRight, planeNum); }
    void EndFlyRight(int planeNum) { Raise(OnEndFlyRight, planeNum); }
    void StartFlyLeft(int planeNum) { Raise(OnStartFlyLeft, planeNum); }
    void EndFlyLeft(int planeNum) { Raise(OnEndFlyLeft, planeNum); }
    void CheckBalls(int planeNum, glm::vec3 pos) { Raise(OnCheckBalls, planeNum, pos); }
    void ActivateCollisionWithCharacter(int index) {
        Raise(OnActivateCollisionWithCharacter, index);
    }
    void SpawnVFX(engine::Transform* parent, EVFXType type, bool contactToParent) {
        Raise(OnSpawnVFX, parent, type, contactToParent);
    }
    void ItemAdded(IAddingMenuItem* item) { Raise(OnItemAdded, item); }
    void ItemRemoved(IAddingMenuItem* item) { Raise(OnItemRemoved, item); }
    void StopDraggingItemUI(IAddingMenuItem* item, glm::vec3 pos) {
        Raise(OnStopDraggingItemUI, item, pos);
    }
    void DraggingItemUI(IAddingMenuItem* item, glm::vec3 pos) {
        Raise(OnDraggingItemUI, item, pos);
    }
    void GunFired(int planeNum) { Raise(OnGunFired, planeNum); }
    void CoinsArrived() { Raise(OnCoinsArrived); }

    // Shared values; the scene may override the tuning ones after creating the hub.
    float restartAttackTime = 0.3f;  // least time between two ramming hits of one ball
    bool allGunsWasDestoid = false;
    bool rllPropellersBroken = false;
    engine::Ref<engine::Transform> playerPlaneTransform;
    int ballDamage = 1;
    int playerBallHP = 40;
    int botBallHP = 30;
    int bulletDamage = 4;
    int chainsawDamage = 4;
    bool allDetailConntected = false;  // OnAllDetailsConnected was raised in this load
    bool blockVerticalSpeed = false;
    engine::Ref<ItemDragHandlerComponent> CurrentItemDragHandle;
    // Steering inputs per machine (-1 to 1), created when the battle is prepared.
    std::vector<float> normalVerticalSpeed;
    std::vector<float> normalHorisontalSpeed;

private:
    template <class... Args, class... Values>
    static void Raise(const engine::Event<Args...>& event, Values&&... values) {
        if (!event.Empty()) event.Invoke(std::forward<Values>(values)...);
    }
};

}  // namespace Velkor
