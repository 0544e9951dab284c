#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/shop/SkinLooks.h"

namespace Velkor {

/// Announces the skins the player wears when the level starts, so that the pool, the bullets,
/// the splash and the pilot carry them before the drawing begins. Runs after the equipment is
/// bound to the player record and after the skin systems listen.
class ApplyEquippedSkinsSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    /// Owns and wears `itemKey` from the next start of this system on (once): the way to begin
    /// with a skin for screenshots and tests. The purchase is written into the player record.
    static void RequestEquipOnStart(std::string itemKey);

    std::shared_ptr<const SkinLooks> looks;

private:
    void EquipRequested();

    static inline std::vector<std::string> requested_;
};

}  // namespace Velkor
