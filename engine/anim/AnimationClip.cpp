/*
 * Samples a clip by bringing the time into the clip's length, writing each track's interpolated
 * value through its setter, then running the step callbacks, which therefore see the properties
 * already updated.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Needs at least one key, sorted by time. With linear easing, keys of 10 at 0 s and 20 at 2 s give
// 12.5 at 0.5 s.
template <class V>
V ValueAt(const std::vector<Keyframe<V>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe<V>& a = keys[i - 1];
        const Keyframe<V>& b = keys[i];
        if (time < b.time) {
            const float span = b.time - a.time;
            const float k = span > 0.0f ? EaseValue(a.ease, (time - a.time) / span) : 1.0f;
            return a.value + (b.value - a.value) * k;
        }
    }
    return keys.back().value;
}

}  // namespace

AnimationClip& AnimationClip::OnSample(std::function<void(Animator&, float)> step, Ease ease) {
    steps_.push_back({std::move(step), ease});
    return *this;
}

template <class V>
void AnimationClip::SampleTracks(const std::vector<Track<V>>& tracks, float time) {
    for (const Track<V>& track : tracks) {
        Object* target = track.target.get();
        if (!target || track.keys.empty()) continue;
        track.apply(*target, ValueAt(track.keys, time));
    }
}

void AnimationClip::Sample(Animator& animator, float time) const {
    if (length_ > 0.0f) {
        // A looping 2 s clip sampled at 5 s reads at 1 s; at exactly 2 s it reads at 0, so its
        // progress stays below 1.
        time = loop_ ? std::fmod(std::max(time, 0.0f), length_) : std::clamp(time, 0.0f, length_);
    } else {
        time = 0.0f;
    }
    SampleTracks(floats_, time);
    SampleTracks(vectors_, time);
    SampleTracks(colors_, time);
    const float progress = length_ > 0.0f ? time / length_ : 1.0f;
    for (const Step& step : steps_) step.fn(animator, EaseValue(step.ease, progress));
}

}  // namespace engine
