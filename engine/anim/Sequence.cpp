/*
 * Turns chained calls into offsets on a shared SequenceState. Steps go through the private Place,
 * which moves a child tween from the manager into the timeline.
 */
#include "engine/anim/Sequence.h"

#include "engine/anim/SequenceState.h"
#include "engine/anim/TweenManager.h"

namespace engine {

namespace {
// The cast is unchecked, so the handle's state must really be a SequenceState, as Create makes it.
detail::SequenceState* AsSequence(const std::shared_ptr<detail::TweenState>& state) {
    return state && !state->killed ? static_cast<detail::SequenceState*>(state.get()) : nullptr;
}
}  // namespace

Sequence Sequence::Create() {
    auto state = std::make_shared<detail::SequenceState>();
    state->ease = Ease::Linear;  // the steps bring their own eases
    Sequence handle(state);
    TweenManager::Current().Add(std::move(state));
    return handle;
}

void Sequence::Place(const Tween& tween, double at) {
    detail::SequenceState* self = AsSequence(Lock());
    std::shared_ptr<detail::TweenState> child = tween.Lock();
    if (!self || !child || child->killed || child.get() == self) return;
    // Without this the manager would go on advancing the child as well, moving it twice per frame.
    TweenManager::Current().Release(child.get());
    self->Place(std::move(child), at);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (detail::SequenceState* self = AsSequence(Lock())) Place(tween, self->End());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (detail::SequenceState* self = AsSequence(Lock())) Place(tween, self->LastStart());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Place(tween, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Moves the end but not LastStart, so a following Join still lines up with the last placed
    // step.
    if (detail::SequenceState* self = AsSequence(Lock())) self->Cover(self->End() + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Append(Tween::Timer(0.0f, std::move(callback)));
}

}  // namespace engine
