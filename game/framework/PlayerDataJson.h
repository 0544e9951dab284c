#pragma once

#include <nlohmann/json.hpp>

#include "game/framework/JsonFieldReader.h"
#include "game/framework/PlayerData.h"

namespace Velkor {

/// The stored form of the player record: one object whose keys are the field names in
/// declaration order, sub-records as objects. Callbacks are never stored.
nlohmann::ordered_json ToSavedJson(const PlayerData& data);
/// Overwrites the fields of `data` whose keys `json` holds (lists are replaced whole).
void FromSavedJson(const nlohmann::ordered_json& json, PlayerData& data, JsonFieldReader& reader);

}  // namespace Velkor
