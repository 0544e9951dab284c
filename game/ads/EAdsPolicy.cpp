/*
 * Maps ad policies to their words and back through two separate lists, so a new policy needs a
 * line in both. Matching is exact: "Watch" with a capital gives nullopt.
 */
#include "game/ads/EAdsPolicy.h"

namespace Orvane {

std::optional<EAdsPolicy> ParseAdsPolicy(std::string_view text) {
    if (text == "player") return EAdsPolicy::Player;
    if (text == "watch") return EAdsPolicy::Watch;
    if (text == "close") return EAdsPolicy::Close;
    if (text == "none") return EAdsPolicy::None;
    if (text == "mixed") return EAdsPolicy::Mixed;
    return std::nullopt;
}

std::string_view AdsPolicyName(EAdsPolicy policy) {
    switch (policy) {
        case EAdsPolicy::Player: return "player";
        case EAdsPolicy::Watch: return "watch";
        case EAdsPolicy::Close: return "close";
        case EAdsPolicy::None: return "none";
        case EAdsPolicy::Mixed: return "mixed";
    }
    // Reached only by a value outside the enum, since each named policy returns above.
    return "player";
}

}  // namespace Orvane
