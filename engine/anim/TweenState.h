#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "engine/anim/Ease.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// How a looping tween starts each new round: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

namespace detail {

/// The record of one running tween, owned by the tween manager; handles watch it weakly.
/// Subclasses know how to read the start value and how to write a value part-way.
class TweenState {
public:
    virtual ~TweenState() = default;

    /// Reads the start value; called once, when the delay is over.
    virtual void Begin() {}
    /// Writes the value at eased progress `k` (0 start, 1 end; may overshoot).
    virtual void Apply(float k) = 0;

    /// Moves the tween on by `dt` seconds; calls back and applies values as it goes.
    void Advance(double dt);
    /// Jumps to the end value, calls the completion callback and ends the tween.
    void Complete();
    /// Ends the tween without further callbacks.
    virtual void Kill() { killed = true; }
    /// Seconds from the start to the end of the last round, the delay included.
    double Span() const { return delay + duration * (loops > 0 ? loops : 1); }
    /// True when the tween's target was set and has been destroyed.
    bool TargetGone() const { return hasTarget && !target.Alive(); }
    /// True when `query` is the tween's target or the game object owning it.
    bool BelongsTo(const Object* query) const;

    // Settings.
    Ref<Object> target;
    bool hasTarget = false;
    double duration = 0.0;
    double delay = 0.0;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // Progress.
    double delayElapsed = 0.0;
    double position = 0.0;  // seconds into the current round
    int loopsDone = 0;
    bool started = false;
    bool paused = false;
    bool killed = false;

protected:
    /// Writes the state `roundPosition` seconds into the current round.
    virtual void ApplyRound(double roundPosition);

private:
    void StartNow();
    bool LastRound() const { return loops >= 0 && loopsDone + 1 >= loops; }
    void Finish();
};

template <class V>
V LerpValue(const V& from, const V& to, float k) {
    if constexpr (std::is_same_v<V, int>) {
        return static_cast<int>(std::lround(
            static_cast<double>(from) + static_cast<double>(to - from) * static_cast<double>(k)));
    } else {
        return from + (to - from) * k;
    }
}

/// A tween of one value read through `get` (unless a start value is given) and written
/// through `set`.
template <class V>
class ValueTween final : public TweenState {
public:
    ValueTween(std::function<V()> get, std::function<void(const V&)> set, V to)
        : get_(std::move(get)), set_(std::move(set)), to_(std::move(to)) {}
    ValueTween(V from, std::function<void(const V&)> set, V to)
        : set_(std::move(set)), from_(std::move(from)), to_(std::move(to)) {}

    void Begin() override {
        if (get_) from_ = get_();
    }
    void Apply(float k) override { set_(LerpValue(from_, to_, k)); }

private:
    std::function<V()> get_;
    std::function<void(const V&)> set_;
    V from_{};
    V to_;
};

/// A tween that only waits: its callbacks are the point.
class TimerTween final : public TweenState {
public:
    void Apply(float) override {}
};

}  // namespace detail
}  // namespace engine
