#include "engine/anim/TweenState.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

namespace {
// Absorbs the rounding of summed frame deltas and of durations given as float (0.4f is a
// little more than 0.4), so a 0.4 s tween ends on the 24th frame at 60 frames a second.
constexpr double kTimeSlack = 1e-5;
}  // namespace

bool TweenState::BelongsTo(const Object* query) const {
    const Object* own = target.get();
    if (!query || !own) return false;
    if (own == query) return true;
    const auto* go = dynamic_cast<const GameObject*>(query);
    if (!go) return false;
    if (own == &go->transform()) return true;
    const auto* component = dynamic_cast<const Component*>(own);
    return component && component->gameObject() == go;
}

void TweenState::StartNow() {
    started = true;
    Begin();
    if (onStart) onStart();
}

void TweenState::Advance(double dt) {
    if (killed || paused) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    if (!started) {
        delayElapsed += dt;
        if (delayElapsed + kTimeSlack < delay) return;
        dt = delayElapsed - delay;  // the part of this step that falls after the delay
        if (dt < 0.0) dt = 0.0;
        StartNow();
        if (killed) return;
    }
    position += dt;
    while (position + kTimeSlack >= duration && !LastRound() && duration > 0.0) {
        position -= duration;
        ++loopsDone;
    }
    if (position + kTimeSlack >= duration && (LastRound() || duration <= 0.0)) {
        Finish();
        return;
    }
    ApplyRound(position);
    if (onUpdate) onUpdate();
}

void TweenState::ApplyRound(double roundPosition) {
    double t = duration > 0.0 ? roundPosition / duration : 1.0;
    if (loopType == LoopType::Yoyo && loopsDone % 2 == 1) t = 1.0 - t;
    Apply(EaseValue(ease, static_cast<float>(t)));
}

void TweenState::Finish() {
    position = duration;
    ApplyRound(duration);
    if (onUpdate) onUpdate();
    if (killed) return;
    killed = true;
    if (onComplete) onComplete();
}

void TweenState::Complete() {
    if (killed) return;
    if (TargetGone()) {  // its setters would write into the destroyed object
        Kill();
        return;
    }
    if (!started) {
        StartNow();
        if (killed) return;
    }
    if (loops > 0) loopsDone = loops - 1;
    Finish();
}

}  // namespace engine::detail
