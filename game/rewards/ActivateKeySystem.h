#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IFixedUpdating.h"
#include "game/framework/IIniting.h"
#include "game/rewards/KeyComponent.h"

namespace Velkor {

/// Watches the level's key: a ball of the player's hull inside the touch radius collects it
/// once, which counts it for the level, saves the record and slides the key counter in.
class ActivateKeySystem : public GameSystem, public IIniting, public IFixedUpdating {
public:
    /// Fills the counter and listens for collected keys.
    void OnInit() override;
    /// The touch test, every physics step until the key is collected.
    void OnFixedUpdate() override;

    void SetKey(KeyComponent* key) { keyComponent = key; }
    /// Collects the watched key; a second call does nothing.
    void Activate();
    /// Shows every slot of the counter filled or empty after the keys banked and found, then
    /// slides the counter in and back out.
    void UpdateUICounter();
    /// Keys banked and found in this level, as the counters show them (a damaged record's
    /// negative count shows none).
    static int OwnedKeys(const PlayerData& player);

    // Scene-set.
    int _playerBallLayer = 0;  // layer mask of the hull's balls
    /// How near a ball must come and how long the counter stays in, as "scene/keys.json" tunes
    /// them.
    struct Tuning {
        float _checkBallRadius = 1.0f;
        float _timeForShowingCounter = 2.0f;
    };
    Tuning tuning;
    engine::Ref<engine::Animator> _keyCounterAnimator;  // triggers "Show" and "Return"
    std::vector<engine::Ref<engine::ui::Image>> _keys;
    engine::ui::SpriteRef _activeKey;
    engine::ui::SpriteRef _deactiveKey;

    bool _wasActivated = false;
    engine::Ref<KeyComponent> keyComponent;

private:
    void AddKeyToInv();
    /// Whether a collider on the hull's layers lies within the radius, and belongs to the
    /// player's hull (the enemies' balls share the layer).
    bool HullTouchesKey() const;
    engine::Routine ShowCounter();
};

}  // namespace Velkor
