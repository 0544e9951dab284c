#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/RandomSource.h"
#include "game/autoplay/AutoplayScene.h"

namespace Velkor {

/// The bot's answers to the result panels, as a player's might be, drawn from its own seeded
/// stream (the game's own stream is left alone): it claims the multiplier at a moment of the
/// swing drawn afresh for each claim, so that the arrow stops in varied zones; it takes or
/// refuses a full skin bar by a toss; it retries after a loss and goes on through every other
/// panel. A claim whose video was closed early is followed by the refusal once it shows.
class RewardChoices {
public:
    struct Settings {
        int swingFrames = 150;        // the widest wait before a claim of the multiplier
        float takeSkinChance = 0.5f;  // how often a full skin bar is claimed rather than refused
    };

    explicit RewardChoices(std::uint64_t seed) : RewardChoices(seed, Settings{}) {}
    RewardChoices(std::uint64_t seed, Settings settings);

    /// The button to press at `frame` among those shown, or none to wait.
    std::optional<AutoplayScene::ResultButton> Choose(
        const std::vector<AutoplayScene::ResultButton>& shown, std::uint64_t frame);
    /// The press of `button` took place.
    void Pressed(const AutoplayScene::ResultButton& button);

    /// A level was left: the next result starts without waits nor tosses.
    void NextLevel();

private:
    /// -1: never pressed (not a panel's button); lower goes first.
    static int Rank(const AutoplayScene::ResultButton& button);
    bool Wanted(const AutoplayScene::ResultButton& button, std::uint64_t frame);
    bool TakesSkin();

    Settings settings_;
    engine::RandomSource random_;
    std::map<const void*, int> presses_;    // per button, how often it was pressed
    std::optional<std::uint64_t> claimAt_;  // frame of the coming multiplier claim
    std::optional<bool> takeSkin_;          // the toss for this level's full bar
};

}  // namespace Velkor
