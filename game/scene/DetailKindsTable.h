#pragma once

#include "game/assembly/DetailKinds.h"

namespace Velkor {

/// The game's kinds of detail: the gun, the chainsaw, the top and the back propeller. A new kind
/// is an entry here, its component and its model.
class DetailKindsTable {
public:
    /// Built on first use; lives to the end of the program.
    static const DetailKinds& Standard();
};

}  // namespace Velkor
