#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The cubic Hermite segment from `a` to `b` at `time` (a.time <= time <= b.time).
float Segment(const CurveKey& a, const CurveKey& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// `offset` (>= 0) into a span of `length` repeated (Loop) or mirrored (PingPong).
float Repeat(float offset, float length, bool mirror) {
    if (!mirror) return std::fmod(offset, length);
    const float folded = std::fmod(offset, 2.0f * length);
    return folded <= length ? folded : 2.0f * length - folded;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys, CurveWrap preWrap, CurveWrap postWrap)
    : keys_(std::move(keys)), preWrap_(preWrap), postWrap_(postWrap) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const CurveKey& first = keys_.front();
    const CurveKey& last = keys_.back();
    if (std::isnan(time)) return first.value;
    time = Wrapped(time);
    if (time < first.time) {
        if (preWrap_ != CurveWrap::Linear) return first.value;
        return first.value - first.inTangent * (first.time - time);
    }
    if (time >= last.time) {
        if (postWrap_ != CurveWrap::Linear) return last.value;
        return last.value + last.outTangent * (time - last.time);
    }
    return Inside(time);
}

float AnimationCurve::Wrapped(float time) const {
    const float start = keys_.front().time;
    const float length = keys_.back().time - start;
    // An infinite time has no place in a repeated span: it reads as the end it runs off.
    if (length <= 0.0f || !std::isfinite(time)) return time;
    if (time < start && preWrap_ != CurveWrap::Clamp && preWrap_ != CurveWrap::Linear) {
        // Backwards from the start: a loop comes in from the end, a ping-pong mirrors.
        const float back = Repeat(start - time, length, preWrap_ == CurveWrap::PingPong);
        return preWrap_ == CurveWrap::Loop ? keys_.back().time - back : start + back;
    }
    if (time > keys_.back().time && postWrap_ != CurveWrap::Clamp &&
        postWrap_ != CurveWrap::Linear) {
        return start + Repeat(time - start, length, postWrap_ == CurveWrap::PingPong);
    }
    return time;
}

float AnimationCurve::Inside(float time) const {
    // The first key later than `time`: the segment ends there.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    return Segment(*(next - 1), *next, time);
}

}  // namespace engine
