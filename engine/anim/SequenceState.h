#pragma once

#include <memory>
#include <vector>

#include "engine/anim/TweenState.h"

namespace engine::detail {

/// A tween made of other tweens placed on one timeline; it moves them itself, in the order
/// they were placed, so each reads its start value only when its turn comes.
class SequenceState final : public TweenState {
public:
    /// Places `child` to begin `at` seconds into the sequence and lengthens the sequence to
    /// cover it.
    void Place(std::shared_ptr<TweenState> child, double at);
    /// Lengthens the sequence to at least `seconds`.
    void Cover(double seconds);
    /// Where the next appended step begins, and where the last one began.
    double End() const { return end_; }
    double LastStart() const { return lastStart_; }

    void Apply(float) override {}
    void Kill() override;

protected:
    void ApplyRound(double roundPosition) override;

private:
    struct Entry {
        std::shared_ptr<TweenState> tween;
        double start;
        double consumed;  // seconds of the child's timeline already played
    };
    std::vector<Entry> entries_;
    double end_ = 0.0;
    double lastStart_ = 0.0;
};

}  // namespace engine::detail
