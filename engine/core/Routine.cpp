/*
 * Moves control between nested coroutines and the scheduler. Awaiting a routine makes it the
 * current one of the shared entry and jumps straight into it. When it ends, the final awaiter
 * jumps back to its parent, or marks the entry done if there is none. The timed awaiters record a
 * wait in the entry and suspend, which returns control to whoever resumed the chain.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() { std::terminate(); }

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // Moved back before the jump, so a wait the parent begins next is resumed in the parent
        // and not in this finished child.
        p.entry->current = p.parent;
        return p.parent;
    }
    if (p.entry) p.entry->done = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle_.promise();
    child.parent = awaiting;
    // Sharing the outermost entry lets a wait at any depth land in the one record the scheduler
    // checks.
    child.entry = awaiting.promise().entry;
    if (child.entry) child.entry->current = handle_;
    return handle_;
}

namespace {
void Wait(Routine::Handle h, RoutineWait wait) {
    RoutineScheduler& scheduler = Engine::Current().Routines();
    wait.frame = scheduler.GetClock().FrameCount();
    scheduler.SetWait(h.promise().entry, std::move(wait));
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Wait(h, {RoutineWait::Kind::NextFrame, 0.0, 0, {}});
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    const double now = Engine::Current().GetClock().FrameTime();
    Wait(h, {RoutineWait::Kind::ScaledTime, now + seconds, 0, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    const double now = Engine::Current().GetClock().UnscaledTime();
    Wait(h, {RoutineWait::Kind::RealTime, now + seconds, 0, {}});
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    Wait(h, {RoutineWait::Kind::Condition, 0.0, 0, std::move(condition)});
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const noexcept {
    Wait(h, {RoutineWait::Kind::FixedStep, 0.0, 0, {}});
}

}  // namespace engine
