#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenState.h"

namespace engine {

class Object;
class Transform;

/// Something with a colour read by Color() and written by SetColor (an image, a label).
template <class T>
concept Colorable = std::derived_from<T, Object> && requires(T& t, const glm::vec4& c) {
    { t.Color() } -> std::convertible_to<glm::vec4>;
    t.SetColor(c);
};
/// Something with a fill amount read by FillAmount() and written by SetFillAmount (an image).
template <class T>
concept Fillable = std::derived_from<T, Object> && requires(T& t, float f) {
    { t.FillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};

/// A handle to a running tween, and the factories that start tweens on the current engine.
/// A handle never dangles: once its tween has finished or been killed (or its engine is gone)
/// it reads as inactive and every call on it does nothing. Settings take effect at once, so set
/// them in the statement that starts the tween. A tween whose callbacks or setters reach into a
/// scene object should be tied to it with SetTarget, so that it stops when that object goes.
class Tween {
public:
    using FloatGetter = std::function<float()>;
    using FloatSetter = std::function<void(float)>;
    using VectorGetter = std::function<glm::vec3()>;
    using VectorSetter = std::function<void(const glm::vec3&)>;
    using ColorGetter = std::function<glm::vec4()>;
    using ColorSetter = std::function<void(const glm::vec4&)>;

    /// An empty handle (inactive).
    Tween() = default;

    // Factories. Each starts the tween now (from the value found when its delay ends), running
    // in the current engine's TweenManager, and returns its handle.

    /// Local scale of `transform` to `to`; the transform is the tween's target.
    static Tween Scale(Transform& transform, const glm::vec3& to, float duration);
    static Tween Scale(Transform& transform, float uniformTo, float duration);
    /// World position of `transform` to `to`; the transform is the target.
    static Tween Position(Transform& transform, const glm::vec3& to, float duration);
    /// Local position of `transform` to `to`; the transform is the target.
    static Tween LocalPosition(Transform& transform, const glm::vec3& to, float duration);
    /// A colour read through `get` and written through `set` (a material, an image). No target:
    /// give one with SetTarget when the setter reaches into a scene object.
    static Tween Color(ColorGetter get, ColorSetter set, const glm::vec4& to, float duration);
    /// The colour of `target`, which becomes the tween's target.
    template <Colorable T>
    static Tween Color(T& target, const glm::vec4& to, float duration);
    /// Only the alpha of a colour read through `get` and written through `set`.
    static Tween Fade(ColorGetter get, ColorSetter set, float alpha, float duration);
    template <Colorable T>
    static Tween Fade(T& target, float alpha, float duration);
    /// A fill amount read and written through the pair; written values stay within [0, 1].
    static Tween Fill(FloatGetter get, FloatSetter set, float to, float duration);
    template <Fillable T>
    static Tween Fill(T& target, float to, float duration);
    /// Any float read and written through the pair.
    static Tween Float(FloatGetter get, FloatSetter set, float to, float duration);
    /// Any vector read and written through the pair.
    static Tween Vector(VectorGetter get, VectorSetter set, const glm::vec3& to, float duration);
    /// A number from `from` to `to`, handed to `onValue` on every step.
    static Tween Number(float from, float to, float duration, std::function<void(float)> onValue);
    /// A whole number from `from` to `to` (rounded), handed to `onValue` on every step.
    static Tween Integer(int from, int to, float duration, std::function<void(int)> onValue);
    /// Waits `seconds`, then calls `onComplete`.
    static Tween Timer(float seconds, std::function<void()> onComplete);

    /// Kills every tween of `target` (or of its transform and components when it is a game
    /// object); with `complete` they first jump to their end and call back. Returns how many.
    static int KillAll(const Object* target, bool complete = false);
    /// Completes every tween of `target`. Returns how many.
    static int CompleteAll(const Object* target) { return KillAll(target, true); }

    // Settings; each returns this handle for chaining.
    /// Waits this long (in the tween's time) before reading the start value and moving.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    /// Plays `count` rounds (-1: for ever); OnComplete comes after the last.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, ignoring the time scale.
    Tween& SetRealTime(bool realTime = true);
    /// Ties the tween to `target`: it stops quietly once the target is destroyed and is found
    /// by KillAll(target).
    Tween& SetTarget(Object* target);
    /// Called once, when the delay is over and the start value has been read.
    Tween& OnStart(std::function<void()> callback);
    /// Called after every step that moved the value, the last one included.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called once, when the tween reaches its end or is completed (not when killed).
    Tween& OnComplete(std::function<void()> callback);

    // Control.
    /// Ends the tween; with `complete` it first jumps to its end and calls back.
    void Kill(bool complete = false);
    /// Jumps to the end value and calls OnComplete.
    void Complete();
    void Pause();
    void Play();

    /// True until the tween finishes or is killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Seconds into the current round (0 during the delay).
    float Elapsed() const;
    float Duration() const;

protected:
    friend class Sequence;
    explicit Tween(const std::shared_ptr<detail::TweenState>& state) : state_(state) {}
    std::shared_ptr<detail::TweenState> Lock() const { return state_.lock(); }
    static Tween Start(std::shared_ptr<detail::TweenState> state, float duration, Object* target);
    detail::TweenState* Live() const;

private:
    std::weak_ptr<detail::TweenState> state_;
};

template <Colorable T>
Tween Tween::Color(T& target, const glm::vec4& to, float duration) {
    T* t = &target;
    return Color([t] { return glm::vec4(t->Color()); }, [t](const glm::vec4& c) { t->SetColor(c); },
                 to, duration)
        .SetTarget(t);
}

template <Colorable T>
Tween Tween::Fade(T& target, float alpha, float duration) {
    T* t = &target;
    return Fade([t] { return glm::vec4(t->Color()); }, [t](const glm::vec4& c) { t->SetColor(c); },
                alpha, duration)
        .SetTarget(t);
}

template <Fillable T>
Tween Tween::Fill(T& target, float to, float duration) {
    T* t = &target;
    return Fill([t] { return static_cast<float>(t->FillAmount()); },
                [t](float f) { t->SetFillAmount(f); }, to, duration)
        .SetTarget(t);
}

}  // namespace engine
