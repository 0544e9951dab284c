/*
 * Keeps one entry per outermost routine and resumes its innermost coroutine once the recorded wait
 * is over. Start runs a routine at once up to its first wait; later resumes come from the frame
 * and physics-step passes. A finished entry loses its coroutine frame but stays listed until
 * ResumeFrameWaits sweeps, so the index loops survive routines that start or stop others. Delays
 * are kept apart as bare handles with a deadline.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Clock.h"

namespace engine {

namespace {
// Slack for rounding, in seconds: a wait until 2.0 is already due at 1.9999995.
constexpr double kTimeEpsilon = 1e-6;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e->root) e->root.destroy();
    }
    for (Delay& d : delays_) d.handle.destroy();
}

void RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return;
    auto entry = std::make_unique<RoutineEntry>();
    entry->root = routine.Release();
    entry->current = entry->root;
    entry->owner = owner;
    entry->root.promise().entry = entry.get();
    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // entries_ reallocates.
    RoutineEntry& ref = *entry;
    entries_.push_back(std::move(entry));
    Resume(ref);
}

void RoutineScheduler::SetWait(RoutineEntry* entry, RoutineWait wait) {
    assert(entry && "awaited outside a routine started by StartCoroutine");
    if (entry) entry->wait = std::move(wait);
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    if (entry.done) return;
    // Cleared before resuming, because the routine records its next wait during the call.
    entry.wait = {};
    entry.resuming = true;
    entry.current.resume();
    entry.resuming = false;
    if (entry.stopRequested || entry.done) Finish(entry);
}

void RoutineScheduler::Finish(RoutineEntry& entry) {
    entry.done = true;
    if (entry.root) {
        entry.root.destroy();
        entry.root = {};
    }
}

void RoutineScheduler::StopOwner(const Component* owner) {
    for (auto& e : entries_) {
        if (e->owner != owner || e->done) continue;
        // A coroutine cannot be destroyed while it runs, so Resume carries out the request once it
        // suspends.
        if (e->resuming) {
            e->stopRequested = true;
        } else {
            Finish(*e);
        }
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const std::uint64_t frame = clock_.FrameCount();
    // Routines started while this runs are appended; their waits began this frame and are skipped.
    for (size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& e = *entries_[i];
        // A wait begun in frame 7 is skipped in frame 7 and first tested in frame 8.
        if (e.done || e.resuming || e.wait.frame >= frame) continue;
        bool due = false;
        switch (e.wait.kind) {
            case RoutineWait::Kind::NextFrame: due = true; break;
            case RoutineWait::Kind::ScaledTime:
                due = clock_.FrameTime() + kTimeEpsilon >= e.wait.until;
                break;
            case RoutineWait::Kind::RealTime:
                due = clock_.UnscaledTime() + kTimeEpsilon >= e.wait.until;
                break;
            case RoutineWait::Kind::Condition: due = !e.wait.condition || e.wait.condition(); break;
            default: break;
        }
        if (due) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::ResumeFixedStepWaits() {
    for (size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& e = *entries_[i];
        if (!e.done && !e.resuming && e.wait.kind == RoutineWait::Kind::FixedStep) Resume(e);
    }
}

void RoutineScheduler::AddDelay(std::coroutine_handle<> h, double realSeconds) {
    delays_.push_back({h, clock_.UnscaledTime() + realSeconds, clock_.FrameCount()});
}

void RoutineScheduler::ResumeDelays() {
    const std::uint64_t frame = clock_.FrameCount();
    std::vector<Delay> due;
    auto split = std::stable_partition(delays_.begin(), delays_.end(), [&](const Delay& d) {
        return !(d.frame < frame && clock_.UnscaledTime() + kTimeEpsilon >= d.until);
    });
    // Due delays leave the list before any is resumed, since resumed code may call AddDelay and
    // change delays_.
    due.assign(split, delays_.end());
    delays_.erase(split, delays_.end());
    for (Delay& d : due) d.handle.resume();
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return e->done; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->done; }));
}

}  // namespace engine
