#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Ease.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

/// One key of a track: the value at `time` seconds; `ease` shapes the way to the next key.
template <class V>
struct Keyframe {
    float time = 0.0f;
    V value{};
    Ease ease = Ease::Linear;
};

/// A clip an animator state plays: keyframed float, vector and colour properties written
/// through setters on target objects, and callbacks driven by the clip's time. Targets are held
/// as references, so a copied animator (a template copy) drives the copy's objects, and a
/// destroyed target is skipped. Setters receive the target, never capture scene objects.
class AnimationClip {
public:
    /// A clip of `length` seconds; a looping clip starts over at its end.
    explicit AnimationClip(float length = 0.0f, bool loop = false) : length_(length), loop_(loop) {}

    float Length() const { return length_; }
    bool Loops() const { return loop_; }

    /// Keys a float property of `target`, written by `apply(target, value)` (a member function
    /// pointer such as &Image::SetFillAmount works).
    template <class T, class F>
    AnimationClip& Float(T& target, F apply, std::vector<Keyframe<float>> keys) {
        return AddTrack(floats_, target, std::move(apply), std::move(keys));
    }
    template <class T, class F>
    AnimationClip& Vector(T& target, F apply, std::vector<Keyframe<glm::vec3>> keys) {
        return AddTrack(vectors_, target, std::move(apply), std::move(keys));
    }
    template <class T, class F>
    AnimationClip& Color(T& target, F apply, std::vector<Keyframe<glm::vec4>> keys) {
        return AddTrack(colors_, target, std::move(apply), std::move(keys));
    }
    /// Calls `step(animator, progress)` on every sample, progress running 0 to 1 over the clip
    /// (eased by `ease`); a clip of length 0 gets progress 1 at once.
    AnimationClip& OnSample(std::function<void(Animator&, float)> step, Ease ease = Ease::Linear);

    /// Writes every property at `time` seconds into the clip (wrapped when looping, otherwise
    /// clamped to the clip).
    void Sample(Animator& animator, float time) const;

private:
    template <class V>
    struct Track {
        Ref<Object> target;
        std::function<void(Object&, const V&)> apply;
        std::vector<Keyframe<V>> keys;
    };
    struct Step {
        std::function<void(Animator&, float)> fn;
        Ease ease;
    };

    template <class V, class T, class F>
    AnimationClip& AddTrack(std::vector<Track<V>>& tracks, T& target, F apply,
                            std::vector<Keyframe<V>> keys) {
        static_assert(std::is_base_of_v<Object, T>, "a clip's target must be an engine object");
        auto write = [fn = std::move(apply)](Object& o, const V& v) {
            std::invoke(fn, static_cast<T&>(o), v);
        };
        std::stable_sort(keys.begin(), keys.end(), [](const Keyframe<V>& a, const Keyframe<V>& b) {
            return a.time < b.time;
        });
        tracks.push_back({Ref<Object>(&target), std::move(write), std::move(keys)});
        return *this;
    }
    template <class V>
    static void SampleTracks(const std::vector<Track<V>>& tracks, float time);

    float length_;
    bool loop_;
    std::vector<Track<float>> floats_;
    std::vector<Track<glm::vec3>> vectors_;
    std::vector<Track<glm::vec4>> colors_;
    std::vector<Step> steps_;
};

}  // namespace engine
