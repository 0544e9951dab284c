#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/anim/TweenState.h"
#include "engine/core/EngineModule.h"

namespace engine {

class Object;

/// Runs every tween of the current engine once per frame, after the late updates and before
/// rendering, with scaled time (or real time for tweens that ask for it). Tweens whose target
/// has been destroyed stop without calling back; tweens without a target end with the scene.
class TweenManager : public EngineModule {
public:
    /// The current engine's tween manager (created on first use).
    static TweenManager& Current();

    int Order() const override { return -100; }
    void EndFrame() override;
    void BeforeSceneUnload() override;

    /// Takes a new tween; it first moves in this frame's update.
    void Add(std::shared_ptr<detail::TweenState> tween);
    /// Ends the tweens of `target` (its own, or those of its transform and components when it is
    /// a game object), jumping them to their end first when `complete`. Returns how many.
    int Kill(const Object* target, bool complete = false);
    /// Gives up `tween` without ending it (a sequence takes it over).
    void Release(const detail::TweenState* tween);
    /// Ends every tween without callbacks.
    void KillAll();
    /// Tweens still running (a killed tween leaves at the end of the current update).
    std::size_t ActiveCount() const;

private:
    template <class Fn>
    void ForEachLive(Fn fn);
    void DropFinished();

    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    std::vector<std::shared_ptr<detail::TweenState>> added_;  // created while updating
    bool updating_ = false;
};

}  // namespace engine
