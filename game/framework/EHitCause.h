#pragma once

namespace Velkor {

/// What hit a pilot last, so the result can say why the match ended.
enum class EHitCause {
    None = 0,   // not known (an outcome called from outside a fight)
    Bullet,     // a shot of another machine
    Chainsaw,   // another machine's chainsaw
    Ram,        // a ball of another machine
    Ground,     // the pilot touched the ground
    Flung,      // the pilot was torn off its machine
    Stalemate,  // nobody lost a ball for too long: the side with fewer balls left is called
};

}  // namespace Velkor
