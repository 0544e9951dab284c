#pragma once

#include "game/framework/IInjectable.h"

namespace Velkor {

/// The game's configuration asset, handed to every system as `config`. It has no fields of its
/// own; projects derive from it to add theirs.
class GameConfig : public IInjectable {};

}  // namespace Velkor
