#pragma once

#include <vector>

namespace engine {

/// One key of a curve: the value at `time`, and the slopes (value per unit of time) with which
/// the curve arrives at the key and leaves it.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// What a curve gives before its first key or after its last one.
enum class CurveWrap {
    Clamp,     // the value of the nearest end key
    Linear,    // on along the end key's tangent (in before the first key, out after the last)
    Loop,      // the keyed span again and again
    PingPong,  // the keyed span forwards, then backwards, and so on
};

/// A keyed float curve: between two keys a cubic Hermite segment through both values with the
/// first key's out tangent and the second's in tangent. A curve without keys gives 0 everywhere;
/// one key gives its value (or its tangent's line, for Linear ends).
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time (keys of equal time keep their order,
    /// and the later one wins from that time on).
    explicit AnimationCurve(std::vector<CurveKey> keys, CurveWrap preWrap = CurveWrap::Clamp,
                            CurveWrap postWrap = CurveWrap::Clamp);

    /// The curve's value at `time`; a time that is not a number reads as the first key's.
    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return keys_; }
    CurveWrap PreWrap() const { return preWrap_; }
    CurveWrap PostWrap() const { return postWrap_; }

private:
    /// `time` brought into the keyed span by a Loop or PingPong end; other times unchanged.
    float Wrapped(float time) const;
    float Inside(float time) const;

    std::vector<CurveKey> keys_;  // sorted by time
    CurveWrap preWrap_ = CurveWrap::Clamp;
    CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace engine
