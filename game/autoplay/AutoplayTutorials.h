#pragma once

namespace Velkor {

/// How the bot goes through the tutorials as a new player would: it watches the demonstration
/// of the first stroke before it draws, and one gesture of the assembly hint before it drags
/// its first detail. Touching the screen then closes each tutorial as it would for a player.
/// It only reads the tutorials' state.
class AutoplayTutorials {
public:
    /// The demonstration is playing and has not yet drawn every curve once.
    static bool WatchingDemonstration();
    /// The assembly hint shows and has not yet played its first gesture to the end.
    static bool WatchingAssemblyHint();
};

}  // namespace Velkor
