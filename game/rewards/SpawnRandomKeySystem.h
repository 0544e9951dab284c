#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/rewards/KeyComponent.h"

namespace Velkor {

/// Places the key where the level's plan puts one, unless this level's key was already found (a
/// replay after a loss), and shows the key display with the keys owned.
class SpawnRandomKeySystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    // Scene-set.
    engine::Ref<engine::GameObject> _keyPrefab;       // carries a KeyComponent
    engine::Ref<engine::GameObject> showKeyAnimator;  // the key display; may be absent
    std::vector<engine::Ref<engine::ui::Image>> keysImages;
    engine::ui::SpriteRef hasKey;
    engine::ui::SpriteRef noKey;

    engine::Ref<KeyComponent> _key;
    engine::Ref<engine::GameObject> spawnedKey;

private:
    void Spawn(glm::vec3 at);
    /// Pictures only: it never raises the collected-key event, which counts a key.
    void RefreshKeysImgs();
};

}  // namespace Velkor
