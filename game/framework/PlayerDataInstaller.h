#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/framework/PlayerData.h"

namespace Velkor {

/// Loads the player record at start-up, hands it to injection and saves it on every request.
class PlayerDataInstaller : public engine::Component {
public:
    static constexpr int kExecutionOrder = -200;
    static constexpr const char* kSaveKey = "saveKey";

    void Start() override;
    /// Replaces the stored record with `data`.
    void Save();

    std::shared_ptr<PlayerData> data;
};

}  // namespace Velkor
