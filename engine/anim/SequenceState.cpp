#include "engine/anim/SequenceState.h"

#include <algorithm>

namespace engine::detail {

namespace {
constexpr double kSlack = 1e-5;  // as in a tween's own timing: a step due now begins now
}

void SequenceState::Place(std::shared_ptr<TweenState> child, double at) {
    at = std::max(0.0, at);
    Cover(at + child->Span());
    lastStart_ = at;
    entries_.push_back({std::move(child), at, 0.0});
}

void SequenceState::Cover(double seconds) {
    end_ = std::max(end_, seconds);
    duration = std::max(duration, end_);
}

void SequenceState::ApplyRound(double roundPosition) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        double local = roundPosition - e.start;
        if (local < -kSlack || e.tween->killed) continue;
        local = std::max(local, 0.0);
        const std::shared_ptr<TweenState> child = e.tween;  // a callback may place more
        const double dt = local - e.consumed;
        if (dt < 0.0) continue;  // a later round of a looped sequence: its steps have played
        entries_[i].consumed = local;
        child->Advance(dt);
        if (killed) return;
    }
}

void SequenceState::Kill() {
    TweenState::Kill();
    for (const Entry& e : entries_) e.tween->Kill();
}

}  // namespace engine::detail
