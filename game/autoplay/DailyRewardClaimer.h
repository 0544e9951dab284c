#pragma once

#include <cstdint>

#include "engine/input/ScriptedInputSource.h"

namespace Velkor {

/// The bot's answer to the daily reward panel at the start of a level: while the panel is up it
/// taps the claim button, through pointer taps alone, and waits for the coins to land.
class DailyRewardClaimer {
public:
    /// Schedules the next tap, if any; true once no panel is up. Call it while `script` has
    /// nothing left to play.
    bool Visit(std::uint64_t frame, engine::ScriptedInputSource& script);
    int ClaimTaps() const { return claimTaps_; }

    int claimPauseFrames = 120;  // after a tap: the coins fly to the balance first
    int mostTaps = 4;            // a panel that does not answer is left after this many

private:
    bool done_ = false;
    int claimTaps_ = 0;
    std::uint64_t nextFrame_ = 0;
};

}  // namespace Velkor
