#include "game/autoplay/RewardChoices.h"

#include <string>
#include <utility>

namespace Velkor {

namespace {

// The multiplier's claim and the skin's claim, by button name.
constexpr const char* kClaimMultiplied = "ClaimMultiplied";
constexpr const char* kClaimSkin = "ClaimSkin";

// Kept apart from the bot's other streams of the same seed.
constexpr std::uint64_t kStream = 0x5eed'c0175ULL;

}  // namespace

RewardChoices::RewardChoices(std::uint64_t seed, Settings settings)
    : settings_(settings), random_(seed ^ kStream) {}

// Those that go on first (retry, claim, continue, next), then those that give a reward up.
int RewardChoices::Rank(const AutoplayScene::ResultButton& button) {
    for (const char* goOn : {"Retry", "Claim", "Continue", "Next"})
        if (button.name.starts_with(goOn)) return 0;
    for (const char* giveUp : {"Refuse", "Skip"})
        if (button.name.starts_with(giveUp)) return 1;
    return -1;
}

void RewardChoices::Observe(const std::vector<AutoplayScene::ResultButton>& shown,
                            std::uint64_t frame) {
    for (const AutoplayScene::ResultButton& button : shown) {
        Seen& seen = seen_[button.id];
        if (seen.last + 1 < frame) seen.first = frame;  // shown again after a while
        seen.last = frame;
    }
}

std::optional<AutoplayScene::ResultButton> RewardChoices::Choose(
    const std::vector<AutoplayScene::ResultButton>& shown, std::uint64_t frame,
    const std::optional<AutoplayScene::Multiplier>& arrow) {
    // The one pressed least often, so that a claim whose video was closed gives way to the
    // refusal once it shows.
    const AutoplayScene::ResultButton* best = nullptr;
    auto key = [this](const AutoplayScene::ResultButton& b) {
        return std::pair(presses_[b.id], Rank(b));
    };
    for (const AutoplayScene::ResultButton& button : shown) {
        if (Rank(button) < 0 || !Wanted(button, frame, arrow)) continue;
        if (!best || key(button) < key(*best)) best = &button;
    }
    if (!best) return std::nullopt;
    return *best;
}

void RewardChoices::Pressed(const AutoplayScene::ResultButton& button) {
    ++presses_[button.id];
    if (button.name == kClaimMultiplied) aim_.reset();  // a claim again aims anew
}

void RewardChoices::NextLevel() {
    seen_.clear();
    presses_.clear();
    aim_.reset();
    takeSkin_.reset();
}

bool RewardChoices::Wanted(const AutoplayScene::ResultButton& button, std::uint64_t frame,
                           const std::optional<AutoplayScene::Multiplier>& arrow) {
    const auto seen = seen_.find(button.id);
    if (seen == seen_.end() ||
        frame < seen->second.first + static_cast<std::uint64_t>(settings_.reactionFrames))
        return false;
    if (button.name == kClaimMultiplied) return OnTarget(frame, arrow);
    // A bar given up waits for its refusal, which shows a little after the claim.
    if (button.name == kClaimSkin) return TakesSkin();
    return true;
}

bool RewardChoices::OnTarget(std::uint64_t frame,
                             const std::optional<AutoplayScene::Multiplier>& arrow) {
    if (!arrow || arrow->bounds.empty()) return true;
    const std::vector<float>& bounds = arrow->bounds;
    if (!aim_) aim_ = Aim{random_.Range(0, static_cast<int>(bounds.size())), frame};
    if (frame >= aim_->since + static_cast<std::uint64_t>(settings_.aimFrames)) return true;
    const size_t zone = static_cast<size_t>(aim_->zone);
    const float low = zone == 0 ? 0.0f : bounds[zone - 1];
    const float margin = (bounds[zone] - low) * settings_.aimMargin;
    // The innermost zone reaches across the rest direction: no margin at 0.
    return arrow->offRest >= (zone == 0 ? 0.0f : low + margin) &&
           arrow->offRest <= bounds[zone] - margin;
}

bool RewardChoices::TakesSkin() {
    if (!takeSkin_) takeSkin_ = random_.Value() < settings_.takeSkinChance;
    return *takeSkin_;
}

}  // namespace Velkor
