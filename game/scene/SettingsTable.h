#pragma once

#include "game/framework/GameStateSetuper.h"
#include "game/scene/GameSceneParts.h"

// The settings panel and the two feedback services it switches: vibration and sound.
namespace Velkor::SettingsTable {

/// The vibration and sound services with their switches, the panel that holds them, and the
/// sounds of the game's moments (Drawing, on entry: each subscribes once per load).
void AddSettingsSystems(GameStateSetuper& drawing, const GameSceneParts& parts);

}  // namespace Velkor::SettingsTable
