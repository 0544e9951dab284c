#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"

namespace engine {
class Camera;
}

namespace Velkor {

class AddingItemMenuSystem;
class BallComponent;
class IAddingMenuItem;

/// Where a dragged detail would go: previewed on the ball under the finger, attached there on
/// release; announces when the last detail has left the menu.
class CheckDraggingItemSystem : public GameSystem, public IIniting, public IDisposing {
public:
    void OnInit() override;
    void OnDispose() override;

    /// Previews `item` on the ball under the dragging pointer; true when there is one. The
    /// position and `check` are not used: the pointer is read directly.
    bool CheckItemPos(IAddingMenuItem* item, glm::vec3 position, bool check);
    /// On release: attaches `item` when it is over a ball, else leaves it in the menu.
    void CheckItemPosAndSpawn(IAddingMenuItem* item, glm::vec3 position);

    int ballLayer = 0;  // layer mask of the balls
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::ui::RectTransform> menuArea;  // a detail released here stays in the menu
    engine::Ref<AddingItemMenuSystem> addingItemMenuSystem;  // found at start when unset
    int countItemsInInventory = 0;                           // details not yet placed
    engine::Ref<BallComponent> ballComponent;                // the ball last under the pointer
    // The last ray hit under the pointer (none: nothing there).
    engine::Ref<engine::GameObject> hitObject;
    glm::vec3 hitPoint{0.0f};

private:
    bool OverMenu() const;
    void SetCanDraw(bool canDraw);
    void Unsubscribe();
};

}  // namespace Velkor
