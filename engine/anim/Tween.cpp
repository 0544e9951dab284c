/*
 * Starts tweens and steers them through handles. The factories build a record from a start (a
 * getter or a fixed number), a setter and an end value, or a bare timer, and Start gives it a
 * duration and target and passes it to the current TweenManager. A handle keeps just a weak
 * pointer, so settings and control calls first look the record up and do nothing once it is gone
 * or killed.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/core/Transform.h"

namespace engine {

using detail::TimerTween;
using detail::TweenState;
using detail::ValueTween;

Tween Tween::Start(std::shared_ptr<TweenState> state, float duration, Object* target) {
    state->duration = std::max(0.0f, duration);
    if (target) {
        state->target = Ref<Object>(target);
        // Kept apart from the reference so that a tween whose target was destroyed can be told
        // from one that never had a target; the manager treats the two separately when a scene
        // unloads.
        state->hasTarget = true;
    }
    // The handle must be made before the record is moved into the manager, since the move empties
    // `state`.
    Tween handle(state);
    TweenManager::Current().Add(std::move(state));
    return handle;
}

Tween Tween::Scale(Transform& transform, const glm::vec3& to, float duration) {
    // The lambdas hold a raw pointer, so the transform is also passed as the target: that tie is
    // what stops the tween when the transform goes.
    Transform* t = &transform;
    auto state = std::make_shared<ValueTween<glm::vec3>>(
        [t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, to);
    return Start(std::move(state), duration, t);
}

Tween Tween::Scale(Transform& transform, float uniformTo, float duration) {
    return Scale(transform, glm::vec3(uniformTo), duration);
}

Tween Tween::Position(Transform& transform, const glm::vec3& to, float duration) {
    Transform* t = &transform;
    auto state = std::make_shared<ValueTween<glm::vec3>>(
        [t] { return t->Position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, to);
    return Start(std::move(state), duration, t);
}

Tween Tween::LocalPosition(Transform& transform, const glm::vec3& to, float duration) {
    Transform* t = &transform;
    auto state = std::make_shared<ValueTween<glm::vec3>>(
        [t] { return t->LocalPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); },
        to);
    return Start(std::move(state), duration, t);
}

Tween Tween::Color(ColorGetter get, ColorSetter set, const glm::vec4& to, float duration) {
    auto state = std::make_shared<ValueTween<glm::vec4>>(std::move(get), std::move(set), to);
    return Start(std::move(state), duration, nullptr);
}

Tween Tween::Fade(ColorGetter get, ColorSetter set, float alpha, float duration) {
    // The colour's other channels are read again on every step, so another tween may move them.
    auto alphaGet = [get] { return get().a; };
    auto alphaSet = [get, set](float a) {
        glm::vec4 c = get();
        c.a = a;
        set(c);
    };
    return Float(std::move(alphaGet), std::move(alphaSet), alpha, duration);
}

Tween Tween::Fill(FloatGetter get, FloatSetter set, float to, float duration) {
    // Only written values are clamped, not `to`: a tween towards 1.5 still heads for 1.5, but
    // `set` receives at most 1. This also cuts off the overshoot of Back and Elastic eases.
    auto clamped = [set = std::move(set)](float f) { set(std::clamp(f, 0.0f, 1.0f)); };
    return Float(std::move(get), std::move(clamped), to, duration);
}

Tween Tween::Float(FloatGetter get, FloatSetter set, float to, float duration) {
    auto state = std::make_shared<ValueTween<float>>(
        std::move(get), [set = std::move(set)](const float& f) { set(f); }, to);
    return Start(std::move(state), duration, nullptr);
}

Tween Tween::Vector(VectorGetter get, VectorSetter set, const glm::vec3& to, float duration) {
    auto state = std::make_shared<ValueTween<glm::vec3>>(std::move(get), std::move(set), to);
    return Start(std::move(state), duration, nullptr);
}

// The start is handed over as a plain number instead of a getter, so it is fixed at the call
// rather than read when the delay ends.
Tween Tween::Number(float from, float to, float duration, std::function<void(float)> onValue) {
    auto state = std::make_shared<ValueTween<float>>(
        from, [fn = std::move(onValue)](const float& f) { fn(f); }, to);
    return Start(std::move(state), duration, nullptr);
}

Tween Tween::Integer(int from, int to, float duration, std::function<void(int)> onValue) {
    auto state = std::make_shared<ValueTween<int>>(
        from, [fn = std::move(onValue)](const int& i) { fn(i); }, to);
    return Start(std::move(state), duration, nullptr);
}

// Setting the callback after Start is early enough, because adding a tween does not advance it.
// Even a timer of 0 seconds therefore waits for a later step instead of firing inside this call.
Tween Tween::Timer(float seconds, std::function<void()> onComplete) {
    Tween handle = Start(std::make_shared<TimerTween>(), seconds, nullptr);
    return handle.OnComplete(std::move(onComplete));
}

int Tween::KillAll(const Object* target, bool complete) {
    return TweenManager::Current().Kill(target, complete);
}

// The lock ends on return, so the raw pointer is for immediate use only. Code that runs callbacks
// must hold its own shared pointer, as Kill does.
TweenState* Tween::Live() const {
    const std::shared_ptr<TweenState> state = state_.lock();
    return state && !state->killed ? state.get() : nullptr;  // the manager still owns it
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenState* s = Live()) s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* s = Live()) s->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenState* s = Live()) {
        // Every negative count becomes -1 (endless), and 0 is raised to one round.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (TweenState* s = Live()) s->realTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenState* s = Live()) {
        s->target = Ref<Object>(target);
        // Passing null unties the tween, which then ends with the scene like other targetless
        // ones.
        s->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenState* s = Live()) s->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenState* s = Live()) s->onUpdate = std::move(callback);
    return *this;
}

// There is one slot, so a second call replaces the first callback; on a Timer handle it replaces
// the timer's own action.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenState* s = Live()) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    const std::shared_ptr<TweenState> state = state_.lock();  // alive through the callbacks
    // Makes a repeated Kill or Complete harmless: a tween that has already ended does not call
    // back again.
    if (!state || state->killed) return;
    if (complete) {
        state->Complete();
    } else {
        state->Kill();
    }
}

void Tween::Complete() { Kill(true); }

void Tween::Pause() {
    if (TweenState* s = Live()) s->paused = true;
}

void Tween::Play() {
    if (TweenState* s = Live()) s->paused = false;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenState* s = Live();
    return s && !s->paused;
}

// An inactive handle also reads 0, so use IsActive to tell an ended tween from one still in its
// delay.
float Tween::Elapsed() const {
    const TweenState* s = Live();
    return s ? static_cast<float>(s->position) : 0.0f;
}

// For a sequence this grows as steps are placed.
float Tween::Duration() const {
    const TweenState* s = Live();
    return s ? static_cast<float>(s->duration) : 0.0f;
}

}  // namespace engine
