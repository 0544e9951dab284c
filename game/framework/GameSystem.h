#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/framework/GameConfig.h"
#include "game/framework/GameData.h"
#include "game/framework/InjectionSlots.h"
#include "game/framework/PlayerData.h"

namespace Velkor {

/// Base of every system: a scene component that a game state drives through the life-cycle
/// interfaces it implements (IIniting, IUpdating, IFixedUpdating, IDisposing). Start-up fills
/// `player`, `config` and `game`, and every slot a class declares in DeclareSlots, before the
/// first OnInit of any system.
class GameSystem : public engine::Component {
public:
    /// Every injectable slot of this system: player, config, game, then those of DeclareSlots.
    InjectionSlots CollectSlots();

protected:
    /// Override to offer further slots: `slots.Add(_myAsset);` (call the base class's too when
    /// it declares some).
    virtual void DeclareSlots(InjectionSlots& slots) { (void)slots; }

    std::shared_ptr<PlayerData> player;
    std::shared_ptr<GameConfig> config;
    std::shared_ptr<GameData> game;
};

}  // namespace Velkor
