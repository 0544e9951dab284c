#pragma once

namespace Velkor {

/// How the bot goes through the tutorials as a new player would, on the levels that demonstrate
/// the first stroke: it watches the demonstration before it draws, and one gesture of the
/// assembly hint before it drags its first detail. Its touches then close each tutorial as a
/// player's would. It only reads the tutorials' state.
class AutoplayTutorials {
public:
    /// The demonstration is playing and has not yet drawn every curve once.
    static bool WatchingDemonstration();
    /// On such a level, the assembly hint shows and has not yet played its first gesture to the
    /// end.
    static bool WatchingAssemblyHint();
};

}  // namespace Velkor
