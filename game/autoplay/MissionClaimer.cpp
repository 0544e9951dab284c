/*
 * Steps through the mission screen one call at a time, looking the panel and its buttons up afresh
 * and scheduling at most one tap per call. While the panel is hidden it is either opened or the
 * visit ends; while it is up, claims go before the close button. Each tap sets the frame before
 * which later calls do nothing.
 */
#include "game/autoplay/MissionClaimer.h"

#include <optional>
#include <string_view>

#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/rewards/MissionScreenSystem.h"

namespace Velkor {

namespace {

// Centre on screen of the shown, pressable button called `name`, under `under` if given.
std::optional<glm::vec2> ShownButton(std::string_view name, const engine::Transform* under) {
    for (auto* button : engine::FindObjectsOfType<engine::ui::Button>()) {
        if (button->gameObject()->Name() != name) continue;
        if (under && !button->transform().IsChildOf(under)) continue;
        if (auto point = AutoplayScene::PressPoint(*button)) return point;
    }
    return std::nullopt;
}

}  // namespace

bool MissionClaimer::Visit(std::uint64_t frame, engine::ScriptedInputSource& script) {
    if (done_) return true;
    if (frame < nextFrame_) return false;
    auto* screen = engine::FindObjectOfType<MissionScreenSystem>();
    const MissionScreenView* view = screen ? &screen->view : nullptr;
    // Every tap counts towards the limit, the opening one included. The assignment in the return
    // latches the end, so later calls return true at once.
    if (!view || !view->panel || taps_ >= mostTaps) return done_ = true;
    const engine::Transform* panel = &view->panel->transform();
    if (!view->panel->ActiveSelf()) {
        const bool ready = view->readyBadge && view->readyBadge->ActiveInHierarchy();
        const auto open = ShownButton("Missions", nullptr);
        // A panel hidden after it was opened means the visit is over; without opened_ it would be
        // opened again.
        if (opened_ || !ready || !open) return done_ = true;
        opened_ = true;
        Tap(frame, script, *open, pauseFrames);
        return false;
    }
    if (const auto claim = ShownButton("Claim", panel)) {
        ++claimTaps_;
        Tap(frame, script, *claim, claimPauseFrames);
    } else if (const auto close = ShownButton("Close", panel)) {
        Tap(frame, script, *close, pauseFrames);
    } else {
        done_ = true;
    }
    return done_;
}

void MissionClaimer::Tap(std::uint64_t frame, engine::ScriptedInputSource& script, glm::vec2 screen,
                         int pause) {
    ++taps_;
    script.Press(frame, screen);
    script.Release(frame + 2, screen);
    // A tap at frame 100 with a pause of 20 is released at 102, and the next step runs from 122.
    nextFrame_ = frame + 2 + static_cast<std::uint64_t>(pause);
}

}  // namespace Velkor
