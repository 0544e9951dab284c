#pragma once

#include <cstdint>

namespace Velkor {

/// What the shop shows for an item: for sale, owned, worn, or not for sale yet.
enum class EEquipmentStatus : std::int32_t { NotBought = 0, Bought = 1, Equipped = 2, Locked = 3 };

}  // namespace Velkor
