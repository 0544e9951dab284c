/*
 * Taps the claim button at spaced frames until it cannot be pressed or the tap limit is reached,
 * then stays done for good.
 */
#include "game/autoplay/DailyRewardClaimer.h"

#include "engine/core/Api.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/rewards/DailyRewardSystem.h"

namespace Velkor {

bool DailyRewardClaimer::Visit(std::uint64_t frame, engine::ScriptedInputSource& script) {
    if (done_) return true;
    if (frame < nextFrame_) return false;
    const auto* reward = engine::FindObjectOfType<DailyRewardSystem>();
    const auto* button = reward && reward->IsOpen() ? reward->view.claimButton.get() : nullptr;
    const auto at = button ? AutoplayScene::PressPoint(*button) : std::nullopt;
    if (!at || claimTaps_ >= mostTaps) return done_ = true;
    ++claimTaps_;
    script.Press(frame, *at);
    script.Release(frame + 2, *at);
    // With the default pause, a tap at frame 100 lifts at 102 and the panel is next read at 222.
    nextFrame_ = frame + 2 + static_cast<std::uint64_t>(claimPauseFrames);
    return false;
}

}  // namespace Velkor
