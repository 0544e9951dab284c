#pragma once

#include <optional>
#include <string_view>

namespace Orvane {

/// Who answers a simulated ad: the player, through the overlay's close button, or a fixed policy
/// for headless runs, the bot and tests (`--ads watch|close|none`).
enum class EAdsPolicy {
    Player,  // the overlay waits for its close button
    Watch,   // every ad is watched to its end, then closed
    Close,   // every ad is closed early, before any reward
    None,    // no ad is ever ready
    Mixed,   // each load draws watch, close or none in turn from a fixed sequence (long runs)
};

/// "player", "watch", "close", "none" or "mixed"; anything else is none of them.
std::optional<EAdsPolicy> ParseAdsPolicy(std::string_view text);
/// The word ParseAdsPolicy reads back as `policy`.
std::string_view AdsPolicyName(EAdsPolicy policy);

}  // namespace Orvane
