/*
 * Follows a detail dragged out of the menu. Each drag event casts a ray for a ball under the
 * pointer and shows or hides the preview; the release event repeats that test and, on a ball,
 * takes the detail out of the menu. Drawing is off from the first drag event until the release has
 * been handled. CheckItemPos leaves its latest result in hitObject, hitPoint and ballComponent.
 */
#include "game/assembly/CheckDraggingItemSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/DetailPointer.h"
#include "game/assembly/IAddingMenuItem.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/machine/BallComponent.h"

namespace Velkor {

namespace {
const glm::vec4 kWhite(1.0f);
const glm::vec4 kClear(0.0f);
const glm::vec4 kGreen(0.0f, 1.0f, 0.0f, 1.0f);
}  // namespace

void CheckDraggingItemSystem::OnInit() {
    if (!addingItemMenuSystem) addingItemMenuSystem = Bootstrap::GetSystem<AddingItemMenuSystem>();
    // Taken once and only lowered afterwards, so the menu's prefab list must be filled before this
    // runs.
    countItemsInInventory = static_cast<int>(addingItemMenuSystem->itemsPrefabs.size());
    EventManager* hub = EventManager::Instance();
    if (!hub) return;
    // The finger that carries a detail draws no stroke on its way to the hull.
    hub->OnDraggingItemUI.Add(
        [this](IAddingMenuItem* item, glm::vec3 pos) {
            SetCanDraw(false);
            CheckItemPos(item, pos, false);
        },
        this);
    hub->OnStopDraggingItemUI.Add(
        [this](IAddingMenuItem* item, glm::vec3 pos) {
            // The drop is handled while drawing is still off, and strokes are allowed again only
            // after it.
            CheckItemPosAndSpawn(item, pos);
            SetCanDraw(true);
        },
        this);
}

void CheckDraggingItemSystem::OnDispose() { Unsubscribe(); }

void CheckDraggingItemSystem::Unsubscribe() {
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnDraggingItemUI.RemoveOwner(this);
        hub->OnStopDraggingItemUI.RemoveOwner(this);
    }
}

void CheckDraggingItemSystem::SetCanDraw(bool canDraw) {
    if (game && game->Drawing.CanDraw() != canDraw) game->Drawing.SetCanDraw(canDraw);
}

bool CheckDraggingItemSystem::OverMenu() const {
    return menuArea && menuArea->ContainsScreenPoint(DetailPointer::Position());
}

bool CheckDraggingItemSystem::CheckItemPos(IAddingMenuItem* item, glm::vec3, bool) {
    if (!item) return false;
    EventManager* hub = EventManager::Instance();
    ItemDragHandlerComponent* handle = hub ? hub->CurrentItemDragHandle.get() : nullptr;
    // A ball seen through the menu does not count: the finger is on the menu.
    const auto hit = OverMenu() ? std::nullopt : DetailPointer::Raycast(mainCamera, ballLayer);
    // A miss clears hitObject but leaves hitPoint at its older value, so hitPoint means something
    // only while hitObject is set.
    hitObject = hit ? hit->gameObject : nullptr;
    ballComponent = nullptr;
    if (hitObject) {
        hitPoint = hit->point;
        ballComponent = hitObject->GetComponent<BallComponent>();
        // The preview goes to the hit point first and then snaps to the ball's centre. A hit on
        // something that is not a ball falls through to the code below, which hides the preview
        // again.
        item->ShowOnPos(hitPoint);
        if (ballComponent) {
            if (handle) {
                handle->SetImageColor(kWhite * 0.0f);
                handle->SetCircleColor(kGreen);
                handle->SetSmallCircleColor(kClear);
            }
            item->ShowOnPos(ballComponent->transform().Position());
            return true;
        }
    }
    if (handle) {
        handle->SetImageColor(kClear * 0.5f);
        handle->SetCircleColor(kWhite * 0.5f);
        handle->SetSmallCircleColor(kWhite * 0.5f);
    }
    item->SwitchOff();
    return false;
}

void CheckDraggingItemSystem::CheckItemPosAndSpawn(IAddingMenuItem* item, glm::vec3 position) {
    if (!CheckItemPos(item, position, true) || !addingItemMenuSystem) return;
    // When the menu does not give the item up, the count stays as it was.
    if (!addingItemMenuSystem->RemoveItem(item)) return;
    // With one detail left, the count goes from 1 to 0 and the event is raised; a later call
    // starts at 0, so wasLeft is false and nothing is raised again.
    const bool wasLeft = countItemsInInventory > 0;
    countItemsInInventory -= 1;
    // Raised once, when the last detail leaves the menu.
    if (wasLeft && countItemsInInventory <= 0) {
        if (EventManager* hub = EventManager::Instance()) hub->AllDetailsAdded();
    }
}

}  // namespace Velkor
