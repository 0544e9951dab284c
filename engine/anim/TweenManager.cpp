/*
 * Holds the running tweens and advances them once per frame. While EndFrame walks tweens_ by
 * index, updating_ sends new tweens to added_ and keeps other methods from erasing entries under
 * the loop. Ended tweens are only flagged as killed; DropFinished later sweeps them out and merges
 * added_.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

TweenManager& TweenManager::Current() { return Engine::Current().Module<TweenManager>(); }

// A tween started from a callback during the update thus first moves in the next frame.
void TweenManager::Add(std::shared_ptr<detail::TweenState> tween) {
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

template <class Fn>
void TweenManager::ForEachLive(Fn fn) {
    // Copies of the shared records: a callback may add, kill or complete tweens meanwhile.
    std::vector<std::shared_ptr<detail::TweenState>> snapshot = tweens_;
    snapshot.insert(snapshot.end(), added_.begin(), added_.end());
    for (const auto& t : snapshot) {
        // Tested just before the call, since an earlier fn may have killed this tween; tweens
        // added meanwhile are not visited.
        if (!t->killed) fn(*t);
    }
}

void TweenManager::EndFrame() {
    const Clock& clock = Engine::Current().GetClock();
    const double scaled = clock.DeltaTime();
    const double real = clock.UnscaledDeltaTime();
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<detail::TweenState> t = tweens_[i];  // kept alive through callbacks
        t->Advance(t->realTime ? real : scaled);
    }
    updating_ = false;
    DropFinished();
}

void TweenManager::DropFinished() {
    std::erase_if(tweens_, [](const auto& t) { return t->killed; });
    for (auto& t : added_) {
        if (!t->killed) tweens_.push_back(std::move(t));
    }
    // Also discards the null pointers left by the moves above.
    added_.clear();
}

void TweenManager::BeforeSceneUnload() {
    ForEachLive([](detail::TweenState& t) {
        // Tweens tied to an object that still exists carry on.
        if (!t.hasTarget || t.TargetGone()) t.Kill();
    });
    if (!updating_) DropFinished();
}

int TweenManager::Kill(const Object* target, bool complete) {
    int count = 0;
    ForEachLive([&](detail::TweenState& t) {
        if (!t.BelongsTo(target)) return;
        ++count;
        if (complete) {
            t.Complete();
        } else {
            t.Kill();
        }
    });
    // During an update the sweep is left to EndFrame, whose indices would otherwise shift.
    if (!updating_) DropFinished();
    return count;
}

void TweenManager::Release(const detail::TweenState* tween) {
    const auto same = [tween](const auto& t) { return t.get() == tween; };
    if (updating_) {
        // The stepping loop walks tweens_ by index: leave a hole that is swept afterwards.
        for (auto& t : tweens_) {
            if (!same(t)) continue;
            // The loop dereferences each entry, so the hole is a killed dummy rather than null.
            t = std::make_shared<detail::TimerTween>();
            t->killed = true;
        }
    } else {
        std::erase_if(tweens_, same);
    }
    // The loop does not walk added_, so erasing here is fine even during an update.
    std::erase_if(added_, same);
}

void TweenManager::KillAll() {
    ForEachLive([](detail::TweenState& t) { t.Kill(); });
    if (!updating_) DropFinished();
}

std::size_t TweenManager::ActiveCount() const {
    const auto live = [](const auto& t) { return !t->killed; };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace engine
