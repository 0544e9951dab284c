#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/RandomSource.h"
#include "game/autoplay/AutoplayScene.h"

namespace Velkor {

/// The bot's answers to the result panels, as a player's might be, drawn from its own seeded
/// stream (the game's own stream is left alone): on the multiplier it aims at a zone drawn
/// afresh for each claim and presses as the arrow swings through it, so that the claims land in
/// varied zones (the arrow lingers at the ends, where a press at a random moment nearly always
/// lands); it takes or refuses a full skin bar by a toss; it retries after a loss and goes on
/// through every other panel. A claim whose video was closed early is followed by the refusal
/// once it shows.
class RewardChoices {
public:
    struct Settings {
        int aimFrames = 300;          // frames spent aiming at a zone before pressing anyway
        float aimMargin = 0.2f;       // of a zone's width, kept clear at each of its bounds
        float takeSkinChance = 0.5f;  // how often a full skin bar is claimed rather than refused
        int reactionFrames = 20;      // a button is pressed once it has shown this long
    };

    explicit RewardChoices(std::uint64_t seed) : RewardChoices(seed, Settings{}) {}
    RewardChoices(std::uint64_t seed, Settings settings);

    /// Notes which buttons show at `frame`; called every frame, so that a button is pressed only
    /// some time after it came into view, as a person would.
    void Observe(const std::vector<AutoplayScene::ResultButton>& shown, std::uint64_t frame);
    /// The button to press at `frame` among those shown, or none to wait; `arrow` is the
    /// multiplier's while its panel shows.
    std::optional<AutoplayScene::ResultButton> Choose(
        const std::vector<AutoplayScene::ResultButton>& shown, std::uint64_t frame,
        const std::optional<AutoplayScene::Multiplier>& arrow);
    /// The press of `button` took place.
    void Pressed(const AutoplayScene::ResultButton& button);

    /// A level was left: the next result starts without waits nor tosses.
    void NextLevel();

private:
    /// -1: never pressed (not a panel's button); lower goes first.
    static int Rank(const AutoplayScene::ResultButton& button);
    bool Wanted(const AutoplayScene::ResultButton& button, std::uint64_t frame,
                const std::optional<AutoplayScene::Multiplier>& arrow);
    /// Whether the arrow is well inside the zone aimed at, or the aim has taken too long.
    bool OnTarget(std::uint64_t frame, const std::optional<AutoplayScene::Multiplier>& arrow);
    bool TakesSkin();

    Settings settings_;
    engine::RandomSource random_;
    struct Seen {
        std::uint64_t first = 0;  // frame it came into view
        std::uint64_t last = 0;
    };
    std::map<const void*, Seen> seen_;
    std::map<const void*, int> presses_;  // per button, how often it was pressed
    struct Aim {
        int zone = 0;
        std::uint64_t since = 0;  // frame the aim was taken
    };
    std::optional<Aim> aim_;        // at a zone of the multiplier, for the coming claim
    std::optional<bool> takeSkin_;  // the toss for this level's full bar
};

}  // namespace Velkor
