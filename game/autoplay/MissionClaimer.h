#pragma once

#include <cstdint>

#include "engine/input/ScriptedInputSource.h"

namespace Velkor {

/// The bot's visit to the mission screen at the start of a level: when the missions button shows
/// missions ready, it taps it open, taps each claim button in turn and closes the screen again,
/// through pointer taps alone.
class MissionClaimer {
public:
    /// Schedules the next tap, if any; true once the visit is over (nothing to claim, or the
    /// screen closed again). Call it while `script` has nothing left to play.
    bool Visit(std::uint64_t frame, engine::ScriptedInputSource& script);
    int ClaimTaps() const { return claimTaps_; }

    int pauseFrames = 20;        // frames between two taps, so that a person could follow
    int claimPauseFrames = 150;  // after a claim: its coins fly to the balance first
    int mostTaps = 12;           // a screen that does not answer is left after this many

private:
    void Tap(std::uint64_t frame, engine::ScriptedInputSource& script, glm::vec2 screen, int pause);

    bool opened_ = false;
    bool done_ = false;
    int taps_ = 0;
    int claimTaps_ = 0;
    std::uint64_t nextFrame_ = 0;
};

}  // namespace Velkor
